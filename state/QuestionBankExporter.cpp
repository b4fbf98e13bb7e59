/*
 * Turns library bytes into a CSV in the importer's template. It parses the library as the game
 * does, writes a UTF-8 byte order mark and the template header converted from GBK, then one row
 * per question: the question, five option cells, the answer letter and the picture number. Each
 * check adds a GBK problem but the row is still built, so all problems come out of one pass; the
 * CSV is only handed back when there were none.
 */
#include "state/QuestionBankExporter.h"

#include "cocos2d.h"
#include "state/QuestionBankImporter.h"
#include "state/QuestionLibraryReader.h"
#include "state/QuizPictures.h"

namespace {

using cocos2d::GbkCodec;

constexpr int kMinOptions = 2;
constexpr int kMaxOptions = 5;

// One cell as spreadsheets write it: in quotes, inner quotes doubled, when it holds a comma, a
// quote or a line break. A text a spreadsheet would run as a formula gets the apostrophe that
// keeps it text (the importer drops it again).
std::string cell(const std::string& utf8) {
    std::string text = utf8;
    // For example a question -1 + 2 becomes '-1 + 2; the importer's meant() drops that apostrophe
    // again because one of these four characters follows it.
    if (!text.empty() && std::string("=+-@").find(text.front()) != std::string::npos) {
        text.insert(text.begin(), '\'');
    }
    // A cell without comma, quote, CR or LF is written bare; otherwise it is quoted, so a"b
    // becomes "a""b".
    if (text.find_first_of(",\"\r\n") == std::string::npos) {
        return text;
    }
    std::string quoted = "\"";
    for (const char c : text) {
        quoted += c == '"' ? "\"\"" : std::string(1, c);
    }
    return quoted + "\"";
}

std::string row(const std::vector<std::string>& cells) {
    std::string line;
    for (size_t i = 0; i < cells.size(); ++i) {
        line += (i > 0 ? "," : "") + cell(cells[i]);
    }
    // Every record ends in CR LF, the last one included.
    return line + "\r\n";
}

}  // namespace

QuestionBankExporter::Result QuestionBankExporter::exportLibrary(const std::string& libraryBytes) {
    Result result;
    const QuestionLibraryRead read = parseQuestionLibrary(libraryBytes);
    // These two stops mean nothing could be read at all; any other stop short of End still exports
    // the questions read before it.
    if (read.stop == LibraryStop::NotXml || read.stop == LibraryStop::NoElement) {
        result.problems.push_back("这不是游戏能读的题库文件（XML 有误或是空的）");
        return result;
    }
    if (read.stop != LibraryStop::End) {
        // The incomplete question is the one after those read, so with 3 questions read it is
        // question 4.
        result.problems.push_back("第 " + std::to_string(read.questions.size() + 1) +
                                  " 道题不完整，游戏读到那里就停了，后面的题都读不到");
    }
    std::vector<std::string> header;
    for (const std::string& name : QuestionBankImporter::templateHeader()) {
        // templateHeader holds GBK names; converting them here keeps the whole sheet in one
        // encoding.
        header.push_back(GbkCodec::toUtf8(name, GbkCodec::Policy::Strict).text);
    }
    std::string csv = "\xEF\xBB\xBF" + row(header);
    for (size_t i = 0; i < read.questions.size(); ++i) {
        const QuizEntry& entry = *read.questions[i].entry;
        const std::string which = "第 " + std::to_string(i + 1) + " 道题";
        const int options = static_cast<int>(entry.options.size());
        if (options < kMinOptions || options > kMaxOptions) {
            result.problems.push_back(which + "有 " + std::to_string(options) +
                                      " 个选项，表格只能放 2 到 5 个");
        }
        if (entry.answer < 0 || entry.answer >= options) {
            result.problems.push_back(which + "的答案（bingo " + std::to_string(entry.answer) +
                                      "）不在它的选项里");
        }
        const int picture = quizPictureNumber(entry.imageName);
        if (picture == 0) {
            result.problems.push_back(which + "的图片“" + entry.imageName +
                                      "”不是答题画面的四张图片之一");
        }
        std::vector<std::string> cells;
        bool readable = true;
        auto add = [&cells, &readable](const std::string& gbk) {
            const GbkCodec::Result utf8 = GbkCodec::toUtf8(gbk, GbkCodec::Policy::Strict);
            readable = readable && utf8.ok;
            cells.push_back(utf8.text);
        };
        add(entry.text);
        // Always five option cells, empty ones padding short questions, so every row has the same
        // eight columns as the header.
        for (int option = 0; option < kMaxOptions; ++option) {
            add(option < options ? entry.options[static_cast<size_t>(option)] : std::string());
        }
        if (!readable) {
            result.problems.push_back(which + "有不是 GBK 编码的字节");
        }
        // The letter is written whenever the answer lies within A to E, even past this question's
        // options; that case was already a problem above, so no CSV is returned for it.
        const bool answered = entry.answer >= 0 && entry.answer < kMaxOptions;
        cells.push_back(answered ? std::string(1, static_cast<char>('A' + entry.answer)) : "");
        // A picture that is not one of the four writes 0, only ever alongside the problem reported
        // for it.
        cells.push_back(std::to_string(picture));
        csv += row(cells);
    }
    if (result.problems.empty()) {
        result.csv = std::move(csv);
    }
    return result;
}

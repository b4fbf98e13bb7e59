/*
 * Reads a teacher's CSV sheet into quiz entries, gathering every problem with its row and column
 * instead of stopping at the first. import picks the encoding from a byte order mark or UTF-8
 * validity, splits the bytes with CsvTable under size limits, checks the header with
 * BankReader::header and then each later row with BankReader::question. RowCheck reads one row's
 * cells in the chosen encoding, refusing overlong, undecodable or control-character cells;
 * BankReader keeps state across rows: the header's width, the count of question rows that drives
 * the rotating picture, and the texts seen so far for duplicates. Any problem at all leaves the
 * result with no questions.
 */
#include "state/QuestionBankImporter.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <utility>

#include "cocos2d.h"
#include "state/CsvTable.h"
#include "state/QuizPictures.h"
#include "state/QuizTextFit.h"
#include "text/TextEncoding.h"

namespace {

using cocos2d::GbkCodec;
using cocos2d::TextEncoding;

// 0-based column indexes of the template: question in A, options in B to F, answer in G, picture
// in H.
constexpr int kQuestionColumn = 0;
constexpr int kFirstOptionColumn = 1;
constexpr int kOptionColumns = 5;
constexpr int kAnswerColumn = 6;
constexpr int kPictureColumn = 7;
constexpr int kMinOptions = 2;
// The picture column may be left out of the sheet altogether.
constexpr int kColumnsWithoutPicture = 7;
constexpr int kColumns = 8;

const char* const kOptionLetters[kOptionColumns] = {"A", "B", "C", "D", "E"};
// What a teacher may write for the right answer, option by option: the letter in either case,
// the number, each also in the full-width forms a Chinese input method types.
const char* const kAnswerForms[kOptionColumns][6] = {
    {"A", "a", "1", "Ａ", "ａ", "１"}, {"B", "b", "2", "Ｂ", "ｂ", "２"},
    {"C", "c", "3", "Ｃ", "ｃ", "３"}, {"D", "d", "4", "Ｄ", "ｄ", "４"},
    {"E", "e", "5", "Ｅ", "ｅ", "５"},
};
// Picture numbers as written in a cell; index 0 is picture 1.
const char* const kPictureForms[kQuizPictureCount] = {"1", "2", "3", "4"};

// Spreadsheet column names from a 0-based index in bijective base 26: 0 gives A, 25 gives Z, and
// 26 gives n = 27, last letter A, then n = 1, letter A, so AA.
std::string columnLetter(int column) {
    std::string letters;
    for (int n = column + 1; n > 0; n = (n - 1) / 26) {
        letters.insert(letters.begin(), static_cast<char>('A' + (n - 1) % 26));
    }
    return letters;
}

// The template's header name is added in brackets for columns A to H; a column past H gets only
// its letter.
std::string columnLabel(int column) {
    const std::vector<std::string>& header = QuestionBankImporter::templateHeader();
    std::string label = columnLetter(column) + " 列";
    if (column < static_cast<int>(header.size())) {
        label += "（" + header[static_cast<size_t>(column)] + "）";
    }
    return label;
}

// At least four hex digits, so 0x7F prints as U+007F.
std::string codePoint(char32_t c) {
    char text[16];
    std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(c));
    return text;
}

// Only ASCII blanks; a full-width space stays part of the text.
bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// The cell as the teacher means it: without the blanks around it, and without the apostrophe
// that keeps a spreadsheet from taking a text that starts with = + - @ for a formula (the export
// writes one there).
std::string meant(const std::string& raw) {
    size_t begin = 0;
    size_t end = raw.size();
    while (begin < end && isBlank(raw[begin])) {
        ++begin;
    }
    while (end > begin && isBlank(raw[end - 1])) {
        --end;
    }
    // The apostrophe is dropped only before one of the four formula characters, so a text like
    // 'abc keeps it.
    if (end - begin >= 2 && raw[begin] == '\'' &&
        std::string("=+-@").find(raw[begin + 1]) != std::string::npos) {
        ++begin;
    }
    return raw.substr(begin, end - begin);
}

// One cell, read in the file's encoding: its text in GBK and in UTF-8, or why it cannot be.
struct CellText {
    // An overlong or undecodable cell is still present, so it is never also reported as missing.
    bool present = false;  // anything written in it, readable or not
    bool usable = false;   // present, and read without a problem
    std::string gbk;
    std::string utf8;
};

class RowCheck {
public:
    RowCheck(const CsvTable::Row& row, QuestionBankImporter::Encoding encoding,
             std::vector<BankProblem>& problems)
        : _row(row), _encoding(encoding), _problems(problems) {}

    void report(int column, std::string message) {
        _problems.push_back(BankProblem{_row.number, columnLabel(column), std::move(message)});
    }
    void reportSpan(std::string column, std::string message) {
        _problems.push_back(BankProblem{_row.number, std::move(column), std::move(message)});
    }
    size_t problemCount() const { return _problems.size(); }

    // A column beyond the row's kept cells reads as absent: neither present nor usable.
    CellText cell(int column) {
        CellText cell;
        if (column >= static_cast<int>(_row.cells.size())) {
            return cell;
        }
        const CsvTable::Cell& raw = _row.cells[static_cast<size_t>(column)];
        // An overlong cell is reported each time it is read and counts as present but unusable.
        if (raw.overlong) {
            cell.present = true;
            report(column, "单元格超过 " + std::to_string(QuestionBankImporter::kMaxCellBytes) +
                               " 字节，没有读取");
            return cell;
        }
        const std::string text = meant(raw.text);
        // A cell of only blanks is absent, not empty text.
        cell.present = !text.empty();
        if (!cell.present || !decode(column, text, cell)) {
            return cell;
        }
        // Well-formed by now: every step reads one character.
        char32_t c = 0;
        int position = 0;
        for (size_t at = 0; at < cell.utf8.size();) {
            // wellFormedAt gives the length of the character at that offset; the max with 1 keeps
            // the loop moving on a zero length.
            at += std::max<size_t>(1, TextEncoding::wellFormedAt(cell.utf8, at, c));
            ++position;
            // Line feeds pass, as a quoted cell's line breaks arrive as LF; every other C0
            // control, tab included, and DEL is refused, and only the first is reported, by its
            // 1-based character position.
            if ((c < 0x20 && c != '\n') || c == 0x7F) {
                report(column, "第 " + std::to_string(position) + " 个字是控制字符 " +
                                   codePoint(c) + "，在表格里看不见，请删掉");
                return cell;
            }
        }
        cell.usable = true;
        return cell;
    }

    // The last column of those kept that holds anything, read or not; -1 for none.
    int lastFilled() const {
        // Scans from the right so trailing empty cells do not count; the header's width is taken
        // from this.
        for (size_t column = _row.cells.size(); column > 0; --column) {
            const CsvTable::Cell& cell = _row.cells[column - 1];
            if (cell.overlong || !meant(cell.text).empty()) {
                return static_cast<int>(column) - 1;
            }
        }
        return -1;
    }

    // The first column from this one on that holds anything, read or not; -1 for none.
    int firstFilledFrom(int from) const {
        for (size_t column = static_cast<size_t>(from); column < _row.cells.size(); ++column) {
            const CsvTable::Cell& cell = _row.cells[column];
            if (cell.overlong || !meant(cell.text).empty()) {
                return static_cast<int>(column);
            }
        }
        // With no filled kept cell from `from` on, the first filled cell past the kept ones is
        // returned, so text beyond column H is still found.
        return _row.firstSpareFilled;
    }

private:
    bool decode(int column, const std::string& text, CellText& cell) {
        // In a GBK file the cell already is GBK; the strict conversion checks it and the first bad
        // byte is reported 1-based.
        if (_encoding == QuestionBankImporter::Encoding::Gbk) {
            const GbkCodec::Result read = GbkCodec::toUtf8(text, GbkCodec::Policy::Strict);
            if (!read.ok) {
                report(column, "第 " + std::to_string(read.badOffset + 1) +
                                   " 个字节起不是 GBK 编码（这个文件是按 GBK 读的）");
                return false;
            }
            cell.gbk = text;
            cell.utf8 = read.text;
            return true;
        }
        // In a UTF-8 file the text must also fit GBK, since the library stores GBK; fromUtf8 gives
        // the byte offset where it fails.
        const GbkCodec::Result stored = GbkCodec::fromUtf8(text);
        if (!stored.ok) {
            int position = 1;
            char32_t c = 0;
            size_t at = 0;
            // Counts the characters before the bad offset, so position ends as the failing
            // character's 1-based number.
            while (at < stored.badOffset) {
                const size_t length = TextEncoding::wellFormedAt(text, at, c);
                at += length > 0 ? length : 1;
                ++position;
            }
            // A zero length at that offset means the bytes there are not UTF-8 at all; otherwise
            // they form a character GBK lacks.
            if (TextEncoding::wellFormedAt(text, stored.badOffset, c) == 0) {
                report(column, "第 " + std::to_string(position) +
                                   " 个字起不是 UTF-8 编码（这个文件是按 UTF-8 读的）");
            } else {
                report(column, "第 " + std::to_string(position) + " 个字（" + codePoint(c) +
                                   "）不能用 GBK 保存，游戏的题库只能存放 GBK 里有的字");
            }
            return false;
        }
        cell.gbk = stored.text;
        cell.utf8 = text;
        return true;
    }

    const CsvTable::Row& _row;
    QuestionBankImporter::Encoding _encoding;
    std::vector<BankProblem>& _problems;
};

class BankReader {
public:
    BankReader(QuestionBankImporter::Encoding encoding, std::vector<BankProblem>& problems,
               std::vector<QuizEntry>& questions)
        : _encoding(encoding), _problems(problems), _questions(questions) {}

    // False when the header does not match the template (the problems told), which leaves the
    // rows' columns unknown.
    bool header(const CsvTable::Row& row) {
        RowCheck check(row, _encoding, _problems);
        const std::vector<std::string>& expected = QuestionBankImporter::templateHeader();
        // width reaches the last filled header cell, at most eight as the table keeps eight cells;
        // columns A to G are always checked and H only when something stands in it.
        const int width = check.lastFilled() + 1;
        const size_t before = _problems.size();
        for (int column = 0; column < std::max(width, kColumnsWithoutPicture); ++column) {
            const std::string& name = expected[static_cast<size_t>(column)];
            const CellText cell = check.cell(column);
            if (!cell.present) {
                report(row.number, column, "表头缺了“" + name + "”");
            } else if (cell.usable && cell.gbk != name) {
                report(row.number, column, "表头应是“" + name + "”，这里却是“" + cell.gbk + "”");
            }
        }
        // Content past H shows only through firstSpareFilled, because the table keeps just eight
        // cells a row.
        if (row.firstSpareFilled >= 0) {
            report(row.number, row.firstSpareFilled, "模板没有这一列，表头到“图片”为止");
        }
        // _width ends as 7 or 8: 7 when the header stops at G, which makes pictureOf rotate
        // pictures and turns any H content in a question row into a spare-column problem.
        _width = std::max(width, kColumnsWithoutPicture);
        // before is taken ahead of every cell read, so the cells' own problems fail the header
        // too.
        return _problems.size() == before;
    }

    void question(const CsvTable::Row& row) {
        RowCheck check(row, _encoding, _problems);
        // A row with nothing in any cell, kept or beyond, is skipped and does not count toward
        // _position.
        if (check.firstFilledFrom(0) < 0) {
            return;  // a blank row between questions
        }
        // _position counts every non-blank row, rejected ones included, so tags and the picture
        // rotation follow the sheet's order.
        ++_position;
        // The row is judged by its own problems only; earlier rows' problems do not block it.
        const size_t before = check.problemCount();
        QuizEntry entry;
        entry.tag = _position;

        const CellText text = check.cell(kQuestionColumn);
        if (!text.present) {
            check.report(kQuestionColumn, "没有填写题目");
        } else if (text.usable) {
            // Duplicates are compared in GBK, the stored form; emplace keeps the first row, so a
            // third copy also names the first.
            const auto [first, fresh] = _seen.emplace(text.gbk, row.number);
            if (!fresh) {
                check.report(kQuestionColumn,
                             "与第 " + std::to_string(first->second) + " 行的题目相同");
            }
            checkQuestionSize(check, text.utf8);
            entry.text = text.gbk;
        }

        int last = -1;  // the last option filled
        std::vector<CellText> options;
        for (int i = 0; i < kOptionColumns; ++i) {
            options.push_back(check.cell(kFirstOptionColumn + i));
            // last ends as the highest option index present, -1 when none is.
            last = options.back().present ? i : last;
        }
        int filled = 0;
        for (int i = 0; i < kOptionColumns; ++i) {
            const CellText& option = options[static_cast<size_t>(i)];
            const int column = kFirstOptionColumn + i;
            const std::string name = std::string("选项") + kOptionLetters[i];
            if (!option.present) {
                // Only gaps before the last filled option are reported: with A, B and D filled, C
                // is told as empty while D is filled; trailing empty options simply mean fewer
                // options.
                if (i < last) {
                    check.report(column, name + "空着，后面的选项" + kOptionLetters[last] +
                                             "却填了：选项要从选项A起一个接一个地填");
                }
                continue;
            }
            ++filled;
            // An unusable option still counts toward filled, so it is not also reported as too few
            // options; its own problem already stops the row.
            if (!option.usable) {
                continue;
            }
            for (int j = 0; j < i; ++j) {
                const CellText& earlier = options[static_cast<size_t>(j)];
                // Only the first earlier equal option is named.
                if (earlier.usable && earlier.gbk == option.gbk) {
                    check.report(column, std::string("与选项") + kOptionLetters[j] + "相同");
                    break;
                }
            }
            checkOptionSize(check, column, option.utf8);
            entry.options.push_back(option.gbk);
        }
        // filled counts present options, gaps included, so A and C filled gives 2 and passes here
        // while the gap at B is told above.
        if (filled < kMinOptions) {
            check.reportSpan(columnLetter(kFirstOptionColumn) + " 到 " +
                                 columnLetter(kFirstOptionColumn + kOptionColumns - 1) +
                                 " 列（选项A 到 选项E）",
                             "只填了 " + std::to_string(filled) + " 个选项，每道题要有 " +
                                 std::to_string(kMinOptions) + " 到 " +
                                 std::to_string(kOptionColumns) + " 个选项");
        }

        // The answer is checked against whether its option is present, not whether that option was
        // readable.
        entry.answer = answerOf(check, check.cell(kAnswerColumn), options);
        entry.imageName = quizPictureFrame(pictureOf(check));
        // Checked after the template columns, so one spare cell is told once, by its own column.
        const int spare = check.firstFilledFrom(_width);
        if (spare >= 0) {
            check.report(spare,
                         "模板没有这一列，这里却有内容：每道题最多 5 个选项，写在 B 到 F 列");
        }
        // The entry is kept only when this row added no problem.
        if (check.problemCount() == before) {
            _questions.push_back(std::move(entry));
        }
    }

private:
    void report(int row, int column, std::string message) {
        _problems.push_back(BankProblem{row, columnLetter(column) + " 列", std::move(message)});
    }

    void checkQuestionSize(RowCheck& check, const std::string& utf8) {
        const int height = QuizTextFit::questionHeight(utf8);
        // A negative height means the fonts could not be measured, which also stops the row.
        if (height < 0) {
            check.report(kQuestionColumn, "量不出题目的大小：游戏的字体打不开");
        } else if (height > QuizTextFit::kQuestionBoxHeight) {
            check.report(kQuestionColumn, "题目太长：在答题画面上要占 " + std::to_string(height) +
                                              " 像素高，题目框只有 " +
                                              std::to_string(QuizTextFit::kQuestionBoxHeight) +
                                              " 像素高，放不下的几行会被截掉");
        }
    }

    void checkOptionSize(RowCheck& check, int column, const std::string& utf8) {
        // A line break is refused before measuring, since an option is drawn as one line; the
        // measured width is then held against the whole screen.
        if (utf8.find('\n') != std::string::npos) {
            check.report(column, "选项里有换行：每个选项只能写成一行");
            return;
        }
        const int width = QuizTextFit::optionWidth(utf8);
        if (width < 0) {
            check.report(column, "量不出选项的大小：游戏的字体打不开");
        } else if (width > QuizTextFit::kScreenWidth) {
            check.report(column, "选项太长：在答题画面上宽 " + std::to_string(width) +
                                     " 像素，超出了 " + std::to_string(QuizTextFit::kScreenWidth) +
                                     " 像素宽的屏幕");
        }
    }

    static int answerOf(RowCheck& check, const CellText& answer,
                        const std::vector<CellText>& options) {
        if (!answer.present) {
            check.report(kAnswerColumn, "没有填写答案");
            // Each failing case returns 0; the entry is dropped anyway, since a problem is already
            // recorded, by this call or by cell().
            return 0;
        }
        if (!answer.usable) {
            return 0;
        }
        for (int i = 0; i < kOptionColumns; ++i) {
            for (const char* form : kAnswerForms[i]) {
                // The answer must equal one form exactly, so text like A. or AB falls through to
                // the problem below.
                if (answer.gbk != form) {
                    continue;
                }
                if (!options[static_cast<size_t>(i)].present) {
                    check.report(kAnswerColumn, std::string("答案是 ") + kOptionLetters[i] +
                                                    "，可是选项" + kOptionLetters[i] + "没有填写");
                }
                return i;
            }
        }
        check.report(kAnswerColumn,
                     "答案应是 A 到 E 的字母或 1 到 5 的数字，这里却是“" + answer.gbk + "”");
        return 0;
    }

    int pictureOf(RowCheck& check) {
        // The rotation by _position is the default: used when the sheet has no picture column, the
        // cell is empty or unreadable, or, after reporting, the value is unknown.
        const int inTurn = quizPictureInTurn(_position);
        if (_width <= kPictureColumn) {
            return inTurn;
        }
        const CellText picture = check.cell(kPictureColumn);
        if (!picture.present || !picture.usable) {
            return inTurn;
        }
        for (int number = 1; number <= kQuizPictureCount; ++number) {
            if (picture.gbk == kPictureForms[number - 1]) {
                return number;
            }
        }
        // Besides 1 to 4, a picture name that quizPictureNumber recognises is also accepted.
        const int named = quizPictureNumber(picture.gbk);
        if (named > 0) {
            return named;
        }
        check.report(kPictureColumn,
                     "图片应是 1 到 4 的数字（也可以空着，按 1、2、3、4 轮流），"
                     "这里却是“" +
                         picture.gbk + "”");
        return inTurn;
    }

    QuestionBankImporter::Encoding _encoding;
    std::vector<BankProblem>& _problems;
    std::vector<QuizEntry>& _questions;
    // Only usable question texts enter, so a garbled cell cannot count as a duplicate.
    std::map<std::string, int> _seen;  // question text (GBK), the row it first stands in
    // Starts at 8 until header sets it; question rows read it for the spare-column and picture
    // checks.
    int _width = kColumns;
    // Non-blank question rows so far, which is also the current row's tag.
    int _position = 0;
};

}  // namespace

std::string BankProblem::describe() const {
    // Row 0 marks a problem of the whole file with no place; a problem with a row but no column,
    // such as an unclosed quote, names only the row.
    if (row == 0) {
        return message;
    }
    const std::string where = "第 " + std::to_string(row) + " 行";
    return (column.empty() ? where : where + " " + column) + "：" + message;
}

const std::vector<std::string>& QuestionBankImporter::templateHeader() {
    // Header names in GBK, like every message here; built once, on the first call.
    static const std::vector<std::string> header = {"题目",  "选项A", "选项B", "选项C",
                                                    "选项D", "选项E", "答案",  "图片"};
    return header;
}

std::string QuestionBankImporter::encodingName(Encoding encoding) {
    switch (encoding) {
        case Encoding::Utf8WithBom:
            return "UTF-8（带 BOM）";
        case Encoding::Gbk:
            return "GBK";
        case Encoding::Utf8:
            break;
    }
    return "UTF-8";
}

QuestionBankImporter::Result QuestionBankImporter::import(const std::string& bytes) {
    Result result;
    auto fileProblem = [&result](std::string message) {
        result.problems.push_back(BankProblem{0, "", std::move(message)});
    };
    // A UTF-16 byte order mark of either order is refused before anything else is read.
    if (bytes.compare(0, 2, "\xFF\xFE") == 0 || bytes.compare(0, 2, "\xFE\xFF") == 0) {
        fileProblem("文件是 UTF-16 编码的：请在表格软件里另存为“CSV UTF-8”或 CSV 格式");
        return result;
    }
    std::string text = bytes;
    // A UTF-8 byte order mark is taken as UTF-8 without checking validity; without one, any
    // invalid UTF-8 makes the whole file GBK, while plain ASCII, valid either way, stays UTF-8.
    if (text.compare(0, 3, "\xEF\xBB\xBF") == 0) {
        text.erase(0, 3);
        result.encoding = Encoding::Utf8WithBom;
    } else if (!TextEncoding::isValidUtf8(text)) {
        result.encoding = Encoding::Gbk;
    }
    CsvTable::Limits limits;
    // One row beyond kMaxQuestions leaves room for the header; eight cells are kept a row and any
    // after only noted through firstSpareFilled.
    limits.rows = static_cast<size_t>(kMaxQuestions) + 1;
    limits.cellBytes = kMaxCellBytes;
    limits.cells = kColumns;
    const CsvTable table(text, limits);
    if (table.rows().empty()) {
        fileProblem("文件是空的：第 1 行应是模板的表头");
        return result;
    }
    BankReader reader(result.encoding, result.problems, result.questions);
    // A bad header stops the import, as the rows' columns then cannot be trusted.
    if (!reader.header(table.rows().front())) {
        return result;
    }
    for (size_t i = 1; i < table.rows().size(); ++i) {
        // A row cut short by a quote that never closes is no question: only the quote is told.
        if (table.rows()[i].number != table.unclosedQuoteRow()) {
            reader.question(table.rows()[i]);
        }
    }
    if (table.unclosedQuoteRow() > 0) {
        result.problems.push_back(
            BankProblem{table.unclosedQuoteRow(), "",
                        "这一行有个引号没有配对，从它到文件末尾都读成了一个单元格"});
    }
    if (table.stoppedAtRow() > 0) {
        result.problems.push_back(BankProblem{
            table.stoppedAtRow(), "",
            "题库最多 " + std::to_string(kMaxQuestions) + " 行（表头之外），从这一行起没有读"});
    }
    // Only when nothing else was told, so a sheet whose every row failed lists those failures
    // instead.
    if (result.questions.size() == 0 && result.problems.empty()) {
        fileProblem("表头下面一道题也没有");
    }
    // Any problem, even one row's, drops all questions: a bank is imported whole or not at all.
    if (!result.problems.empty()) {
        result.questions.clear();
    }
    return result;
}

/*
 * Loads a question bank from disk. readFile takes the bytes whole; a CSV goes through the importer
 * and is then rewritten as library bytes. Every bank, CSV or library, ends in
 * parseQuestionLibrary, so both kinds become the same QuizEntry list. Problems gather as GBK
 * strings in _problems, and report converts them to UTF-8 for display.
 */
#include "state/QuestionBank.h"

#include <cctype>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <system_error>
#include <utility>

#include "state/QuestionBankImporter.h"
#include "state/QuestionLibraryReader.h"
#include "state/QuestionLibraryWriter.h"
#include "state/TextConvert.h"

namespace fs = std::filesystem;

namespace {

// The extension is compared lowercased, so .CSV and .Csv count too; a file with no extension is
// read as a library.
bool isCsv(const fs::path& file) {
    std::string extension = file.extension().string();
    for (char& c : extension) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return extension == ".csv";
}

}  // namespace

bool QuestionBank::readFile(const fs::path& file, std::string& bytes, std::string& problem) {
    std::error_code error;
    // The size is measured before opening; a failure of either step gives the same cannot-read
    // message.
    const uintmax_t size = fs::file_size(file, error);
    std::ifstream in(file, std::ios::binary);
    if (error || !in) {
        problem = "读不了这个文件：找不到它，或者没有读它的权限";
        return false;
    }
    if (size > QuestionBankImporter::kMaxFileBytes) {
        problem = "文件有 " + std::to_string(size) + " 字节，题库文件最大 " +
                  std::to_string(QuestionBankImporter::kMaxFileBytes / (1024 * 1024)) + " MB";
        return false;
    }
    bytes.resize(static_cast<size_t>(size));
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Fewer bytes than measured, or more still waiting after them, means the file changed during
    // the read or the read failed.
    if (static_cast<uintmax_t>(in.gcount()) != size || in.peek() != EOF) {
        problem = "读这个文件时出了错";
        return false;
    }
    return true;
}

QuestionBank QuestionBank::load(const fs::path& file) {
    QuestionBank bank;
    bank._file = file;
    std::string bytes;
    std::string problem;
    if (!readFile(file, bytes, problem)) {
        bank._problems.push_back(problem);
        return bank;
    }
    if (isCsv(file)) {
        QuestionBankImporter::Result imported = QuestionBankImporter::import(bytes);
        bank._encoding = QuestionBankImporter::encodingName(imported.encoding);
        for (const BankProblem& found : imported.problems) {
            bank._problems.push_back(found.describe());
        }
        // Any importer problem stops here, and the importer has already dropped its questions in
        // that case.
        if (!bank.ok()) {
            return bank;
        }
        // Through the library's own bytes and parse: the game plays the sheet exactly as it
        // would play the library the importer writes from it.
        bytes = writeQuestionLibrary(imported.questions);
    }
    QuestionLibraryRead read = parseQuestionLibrary(bytes);
    for (ReadQuestion& question : read.questions) {
        bank._questions.push_back(std::move(question.entry));
    }
    // A file the library parse cannot read yields no questions, so this one problem covers a wrong
    // or empty file.
    if (bank._questions.empty()) {
        bank._problems.push_back(
            "从这个文件里读不出一道题：它不是游戏的题库文件（.que），"
            "老师的题库请存为 .csv");
    }
    return bank;
}

std::string QuestionBank::report(size_t limit) const {
    std::string text = ansiToUtf8("题库 ") + _file.u8string();
    // _encoding is empty only for a library, so a library's line has a plain space where a CSV's
    // names its encoding.
    text += _encoding.empty() ? " " : ansiToUtf8("（按 " + _encoding + " 编码读取）");
    text += ansiToUtf8("有以下问题，游戏没有启动：") + "\n";
    // With limit 3 and 5 problems, three problem lines are listed and then one line telling of 2
    // more.
    for (size_t i = 0; i < _problems.size() && i < limit; ++i) {
        text += ansiToUtf8(_problems[i]) + "\n";
    }
    if (_problems.size() > limit) {
        text += ansiToUtf8("……还有 " + std::to_string(_problems.size() - limit) + " 个问题") + "\n";
    }
    return text;
}

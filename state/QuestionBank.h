// A question bank the game is told to play with instead of its shipped library: a teacher's CSV
// sheet, read through the importer (state/QuestionBankImporter.h), or a library file (.que) read
// by the game's own parse and its rules. It is data only: its texts are shown, its pictures are
// one of the quiz's four, nothing in it names a file or runs.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "state/QuizEntry.h"

class QuestionBank {
public:
    // Reads the file. A CSV (by its extension, in any case) is measured against the quiz with the
    // game's fonts, so the current directory must be the game's resources directory.
    static QuestionBank load(const std::filesystem::path& file);

    // Reads a bank file whole, refusing one larger than the importer's bound; false with the
    // problem (GBK) when it cannot be read or is too large.
    static bool readFile(const std::filesystem::path& file, std::string& bytes,
                         std::string& problem);

    bool ok() const { return _problems.empty(); }
    // The questions, in the order the bank holds them; handed over once.
    std::vector<std::unique_ptr<QuizEntry>> takeQuestions() { return std::move(_questions); }

    // Why the bank cannot be played, for the teacher, in UTF-8: a line naming the file (and the
    // encoding a CSV was read in), then one problem a line, the first `limit` of them and how
    // many more there are.
    std::string report(size_t limit) const;

private:
    std::filesystem::path _file;
    std::string _encoding;               // the CSV's, as read (GBK text); empty for a library
    std::vector<std::string> _problems;  // GBK
    std::vector<std::unique_ptr<QuizEntry>> _questions;
};

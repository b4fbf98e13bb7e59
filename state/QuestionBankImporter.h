// A teacher's question bank, written in a spreadsheet and saved as CSV, turned into the questions
// of the game's library. The sheet follows the template (assets/questions/template.csv): a
// header row, then one question a row: the question, options A to E (two to five of them, from
// A on), the right answer as a letter A to E or a number 1 to 5, and optionally a picture 1 to 4
// (one of the quiz's four; empty: the pictures in turn). Every problem of every row is found at
// once; a bank with any problem gives no questions. Texts are measured against the quiz's layout
// with the game's fonts (state/QuizTextFit.h), so the current directory must be the game's
// resources directory.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "state/QuizEntry.h"

// One problem of a bank, placed as the spreadsheet shows it. Texts are GBK, as the game's are.
struct BankProblem {
    int row = 0;          // 1 for the header; 0 for the file as a whole
    std::string column;   // the column's letter and name; empty for the row as a whole
    std::string message;  // in Chinese, for the teacher

    // "第 3 行 C 列（选项B）：message", without the column or row when there is none.
    std::string describe() const;
};

class QuestionBankImporter {
public:
    // Bounds that keep an outsized file from hurting the machine.
    static constexpr size_t kMaxFileBytes = 8 * 1024 * 1024;
    static constexpr int kMaxQuestions = 20000;  // rows after the header, blank ones among them
    static constexpr size_t kMaxCellBytes = 2000;

    enum class Encoding { Utf8, Utf8WithBom, Gbk };

    struct Result {
        Encoding encoding = Encoding::Utf8;
        std::vector<BankProblem> problems;  // row by row, each row's column by column
        // The questions in row order, numbered (Tag) from 1; empty when there is any problem.
        std::vector<QuizEntry> questions;
    };

    // Reads the CSV file's bytes: UTF-8 with or without a byte order mark, or GBK (the file is
    // GBK when it is not valid UTF-8).
    static Result import(const std::string& bytes);

    // "UTF-8", "UTF-8（带 BOM）" or "GBK", in GBK.
    static std::string encodingName(Encoding encoding);

    // The header row the template has, cell by cell, in GBK.
    static const std::vector<std::string>& templateHeader();
};

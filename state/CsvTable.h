// A table as spreadsheet programs write it to a CSV file: cells split by commas, records by line
// breaks (LF, CR LF or CR), a cell in double quotes may hold commas, line breaks and doubled
// quotes. Bytes are taken as they stand, so UTF-8 and GBK text read alike (neither has a comma,
// quote or line break inside a character). Rows are numbered as a spreadsheet shows them: one a
// record, however many lines its quoted cells span.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

class CsvTable {
public:
    // What a table may hold before reading stops, so that no file can run the reader out of
    // memory.
    struct Limits {
        size_t rows = 0;       // records, the header among them
        size_t cellBytes = 0;  // a longer cell is kept empty and marked
        size_t cells = 0;      // cells kept a row; the ones after are only looked at
    };

    struct Cell {
        std::string text;  // a quoted cell without its quotes; line breaks inside it become LF
        bool overlong = false;
    };

    struct Row {
        int number = 0;  // 1 for the first
        std::vector<Cell> cells;
        // The first cell past Limits::cells that holds anything (0-based column); -1 for none.
        int firstSpareFilled = -1;
    };

    CsvTable(const std::string& bytes, const Limits& limits);

    const std::vector<Row>& rows() const { return _rows; }
    // The row whose quoted cell never closes (reading ends there, the rest of the file inside
    // that cell); 0 when every quote closes.
    int unclosedQuoteRow() const { return _unclosedQuoteRow; }
    // The row past Limits::rows where reading stopped; 0 when the file ended first.
    int stoppedAtRow() const { return _stoppedAtRow; }

private:
    std::vector<Row> _rows;
    int _unclosedQuoteRow = 0;
    int _stoppedAtRow = 0;
};

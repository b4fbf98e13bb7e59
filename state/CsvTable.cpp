#include "state/CsvTable.h"

namespace {

// Reads one table, a byte at a time.
class Reader {
public:
    Reader(const std::string& bytes, const CsvTable::Limits& limits)
        : _bytes(bytes), _limits(limits) {}

    // Past a line break at `at` (CR LF counts as one); `at` itself when there is none.
    size_t pastLineBreak(size_t at) const {
        if (_bytes[at] == '\n') {
            return at + 1;
        }
        if (_bytes[at] == '\r') {
            return at + 1 < _bytes.size() && _bytes[at + 1] == '\n' ? at + 2 : at + 1;
        }
        return at;
    }

    // One cell from `at`; returns where it ends: at the comma or line break after it, or the
    // end of the file. False when its quotes never close.
    bool cell(size_t& at, std::string& text) {
        if (at < _bytes.size() && _bytes[at] == '"') {
            ++at;
            for (;;) {
                if (at == _bytes.size()) {
                    return false;
                }
                const char c = _bytes[at];
                if (c == '"') {
                    if (at + 1 < _bytes.size() && _bytes[at + 1] == '"') {
                        text += '"';
                        at += 2;
                        continue;
                    }
                    ++at;
                    break;
                }
                const size_t next = pastLineBreak(at);
                if (next != at) {
                    text += '\n';
                    at = next;
                } else {
                    text += c;
                    ++at;
                }
            }
        }
        // Unquoted, or what follows a closing quote: taken as it stands, as spreadsheets do.
        while (at < _bytes.size() && _bytes[at] != ',' && pastLineBreak(at) == at) {
            text += _bytes[at++];
        }
        return true;
    }

    void read(std::vector<CsvTable::Row>& rows, int& unclosedQuoteRow, int& stoppedAtRow) {
        size_t at = 0;
        int number = 0;
        while (at < _bytes.size()) {
            ++number;
            if (static_cast<size_t>(number) > _limits.rows) {
                stoppedAtRow = number;
                return;
            }
            CsvTable::Row row;
            row.number = number;
            for (int column = 0;; ++column) {
                std::string text;
                if (!cell(at, text)) {
                    unclosedQuoteRow = number;
                    rows.push_back(std::move(row));
                    return;
                }
                if (static_cast<size_t>(column) < _limits.cells) {
                    CsvTable::Cell kept;
                    kept.overlong = text.size() > _limits.cellBytes;
                    if (!kept.overlong) {
                        kept.text = std::move(text);
                    }
                    row.cells.push_back(std::move(kept));
                } else if (row.firstSpareFilled < 0 && !text.empty()) {
                    row.firstSpareFilled = column;
                }
                if (at < _bytes.size() && _bytes[at] == ',') {
                    ++at;
                    continue;
                }
                if (at < _bytes.size()) {
                    at = pastLineBreak(at);
                }
                break;
            }
            rows.push_back(std::move(row));
        }
    }

private:
    const std::string& _bytes;
    const CsvTable::Limits& _limits;
};

}  // namespace

CsvTable::CsvTable(const std::string& bytes, const Limits& limits) {
    Reader(bytes, limits).read(_rows, _unclosedQuoteRow, _stoppedAtRow);
}

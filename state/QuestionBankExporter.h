// A question library (.que) written out as a teacher's sheet in the template's columns, to edit
// in a spreadsheet and import again: UTF-8 with a byte order mark and CR LF line ends, as
// spreadsheet programs read Chinese text without asking.
#pragma once

#include <string>
#include <vector>

class QuestionBankExporter {
public:
    struct Result {
        std::vector<std::string> problems;  // GBK; the questions the sheet cannot hold
        std::string csv;                    // empty when there is any problem
    };

    // Reads the library's bytes as the game does. Refuses a library the game stops reading
    // before its end, and questions outside the template: fewer than 2 or more than 5 options,
    // a right answer that is not among them, a picture that is not one of the quiz's four, or
    // bytes that are not GBK.
    static Result exportLibrary(const std::string& libraryBytes);
};

/*
 * Builds the library's XML by hand, one line at a time, so that its layout matches the shipped
 * file; QNum and num come from the vector sizes, so they always agree with the elements written.
 */
#include "state/QuestionLibraryWriter.h"

namespace {

// Only element content is escaped and quotes are left alone, since every attribute written is a
// number.
std::string escaped(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

}  // namespace

std::string writeQuestionLibrary(const std::vector<QuizEntry>& questions) {
    std::string xml =
        "<?xml version=\"1.0\" encoding=\"GBK\"?>\n"
        "<!-- The television quiz: every question, its picture, its options and the index of the "
        "right one. -->\n";
    xml += "<QuestionLib QNum=\"" + std::to_string(questions.size()) + "\">\n";
    for (const QuizEntry& entry : questions) {
        xml += "  <Question Tag=\"" + std::to_string(entry.tag) + "\">\n";
        xml += "    <Picture>" + escaped(entry.imageName) + "</Picture>\n";
        xml += "    <Text>" + escaped(entry.text) + "</Text>\n";
        // The answer is written as it stands, even when it lies outside the options.
        xml += "    <Options num=\"" + std::to_string(entry.options.size()) + "\" bingo=\"" +
               std::to_string(entry.answer) + "\">\n";
        for (const std::string& option : entry.options) {
            xml += "      <Option>" + escaped(option) + "</Option>\n";
        }
        xml += "    </Options>\n  </Question>\n";
    }
    return xml + "</QuestionLib>\n";
}

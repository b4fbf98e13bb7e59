/*
 * Turns a library's bytes into its complete questions and a record of where reading ended.
 * parseQuestionLibrary walks the root's children up to QNum and hands each one to readQuestion,
 * which either appends a complete question or sets the stop that ends the walk. Every integer
 * attribute goes through readIntAttribute, so absent and non-numeric values read alike everywhere.
 */
#include "state/QuestionLibraryReader.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include <tinyxml2.h>

namespace {

std::optional<int32_t> readIntAttribute(const tinyxml2::XMLElement* element, const char* name) {
    const char* text = element->Attribute(name);
    if (text == nullptr) {
        return std::nullopt;
    }
    char* end = nullptr;
    // strtoll skips leading white space and stops at the first character that is not a digit:
    // "12abc" gives 12, while "abc" leaves end at text.
    const long long parsed = std::strtoll(text, &end, 10);
    if (end == text) {
        return std::nullopt;
    }
    // Values out of range, strtoll's own overflow result among them, are held to the 32-bit range:
    // "99999999999" gives INT32_MAX.
    return static_cast<int32_t>(std::clamp<long long>(parsed, INT32_MIN, INT32_MAX));
}

std::string textOf(const tinyxml2::XMLElement* element) {
    const char* text = element->GetText();
    return text != nullptr ? std::string(text) : std::string();
}

// Counts element children of any name and skips text and comments, so a caller can compare the
// count with QNum or num.
int32_t countChildElements(const tinyxml2::XMLElement* parent) {
    int32_t count = 0;
    for (const auto* child = parent->FirstChildElement(); child != nullptr;
         child = child->NextSiblingElement()) {
        ++count;
    }
    return count;
}

// One question into `read`: appended when complete, otherwise the stop is set.
void readQuestion(const tinyxml2::XMLElement* question, QuestionLibraryRead& read) {
    ReadQuestion result;
    result.entry = std::make_unique<QuizEntry>();
    QuizEntry& entry = *result.entry;
    const char* tag = question->Attribute("Tag");
    // The Tag is kept twice: as written, for reports, and as a number for the entry, where "abc"
    // or a missing Tag gives 0.
    result.tag = tag != nullptr ? tag : "";
    entry.tag = readIntAttribute(question, "Tag").value_or(0);

    // Records the stop on the whole read; found and asked say how many of the elements this
    // question needs it holds, for example 1 of 3 when only the picture is there.
    auto stopAt = [&read, &result](LibraryStop stop, int32_t found, int32_t asked) {
        read.stop = stop;
        read.stopTag = result.tag;
        read.found = found;
        read.asked = asked;
    };
    const tinyxml2::XMLElement* picture = question->FirstChildElement();
    if (picture == nullptr) {
        return stopAt(LibraryStop::NoPicture, 0, 3);
    }
    entry.imageName = textOf(picture);

    const tinyxml2::XMLElement* questionText = picture->NextSiblingElement();
    if (questionText == nullptr) {
        return stopAt(LibraryStop::NoText, 1, 3);
    }
    entry.text = textOf(questionText);

    const tinyxml2::XMLElement* optionList = questionText->NextSiblingElement();
    if (optionList == nullptr) {
        return stopAt(LibraryStop::NoOptions, 2, 3);
    }
    result.optionCount = readIntAttribute(optionList, "num");
    const std::optional<int32_t> answer = readIntAttribute(optionList, "bingo");
    result.hasAnswer = answer.has_value();
    entry.answer = answer.value_or(0);
    result.optionElements = countChildElements(optionList);

    // An absent, non-numeric or negative num runs the loop zero times and gives a complete
    // question with no options; option children beyond num are ignored.
    const int32_t optionCount = result.optionCount.value_or(0);
    const tinyxml2::XMLElement* option = optionList->FirstChildElement();
    for (int32_t j = 0; j < optionCount; ++j) {
        if (option == nullptr) {
            return stopAt(LibraryStop::NoOption, j, optionCount);
        }
        entry.options.push_back(textOf(option));
        option = option->NextSiblingElement();
    }
    // Only here is the question kept; on every early return, result and its entry are dropped.
    read.questions.push_back(std::move(result));
}

}  // namespace

QuestionLibraryRead parseQuestionLibrary(const std::string& bytes) {
    QuestionLibraryRead read;
    tinyxml2::XMLDocument document(true, tinyxml2::PRESERVE_WHITESPACE);
    // Empty input is caught before Parse so that the error gets its own wording.
    if (bytes.empty()) {
        read.stop = LibraryStop::NotXml;
        read.error = "the file is empty";
        return read;
    }
    if (document.Parse(bytes.data(), bytes.size()) != tinyxml2::XML_SUCCESS) {
        read.stop = LibraryStop::NotXml;
        read.error = std::string("not well-formed XML: ") + document.ErrorStr();
        return read;
    }
    const tinyxml2::XMLElement* root = document.RootElement();
    if (root == nullptr) {
        read.stop = LibraryStop::NoElement;
        return read;
    }
    read.questionCount = readIntAttribute(root, "QNum");
    read.questionElements = countChildElements(root);

    // As with num, a missing or non-positive QNum reads no questions and still ends with End.
    const int32_t questionCount = read.questionCount.value_or(0);
    const tinyxml2::XMLElement* question = root->FirstChildElement();
    for (int32_t i = 0; i < questionCount; ++i) {
        if (question == nullptr) {
            read.stop = LibraryStop::NoQuestion;
            read.found = i;
            read.asked = questionCount;
            break;
        }
        readQuestion(question, read);
        if (read.stop != LibraryStop::End) {
            break;
        }
        question = question->NextSiblingElement();
    }
    return read;
}

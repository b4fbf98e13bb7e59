#include "state/QuestionLibrary.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include <tinyxml2.h>

#include "cocos2d.h"
#include "state/GameState.h"

namespace {

constexpr char kLibraryFile[] = "QuestionLib.que";

// A decimal integer with optional leading blanks and sign, held to the 32-bit range; whatever
// follows the digits is ignored. Absent or not starting with a number: value stays as it is.
void readIntAttribute(const tinyxml2::XMLElement* element, const char* name, int32_t& value) {
    const char* text = element->Attribute(name);
    if (text == nullptr) {
        return;
    }
    char* end = nullptr;
    const long long parsed = std::strtoll(text, &end, 10);
    if (end == text) {
        return;
    }
    value = static_cast<int32_t>(std::clamp<long long>(parsed, INT32_MIN, INT32_MAX));
}

std::string textOf(const tinyxml2::XMLElement* element) {
    const char* text = element->GetText();
    return text != nullptr ? std::string(text) : std::string();
}

// Null when a child the format requires is missing.
std::unique_ptr<QuizEntry> readQuestion(const tinyxml2::XMLElement* question) {
    auto entry = std::make_unique<QuizEntry>();
    readIntAttribute(question, "Tag", entry->tag);

    const tinyxml2::XMLElement* picture = question->FirstChildElement();
    if (picture == nullptr) {
        return nullptr;
    }
    entry->imageName = textOf(picture);

    const tinyxml2::XMLElement* questionText = picture->NextSiblingElement();
    if (questionText == nullptr) {
        return nullptr;
    }
    entry->text = textOf(questionText);

    const tinyxml2::XMLElement* optionList = questionText->NextSiblingElement();
    if (optionList == nullptr) {
        return nullptr;
    }
    int32_t optionCount = 0;
    readIntAttribute(optionList, "num", optionCount);
    readIntAttribute(optionList, "bingo", entry->answer);

    const tinyxml2::XMLElement* option = optionList->FirstChildElement();
    for (int32_t j = 0; j < optionCount; ++j) {
        if (option == nullptr) {
            return nullptr;
        }
        entry->options.push_back(textOf(option));
        option = option->NextSiblingElement();
    }
    return entry;
}

}  // namespace

void loadQuestionLibrary() {
    GameState::questions.clear();

    tinyxml2::XMLDocument document(true, tinyxml2::PRESERVE_WHITESPACE);
    if (document.LoadFile(kLibraryFile) != tinyxml2::XML_SUCCESS ||
        document.RootElement() == nullptr) {
        cocos2d::log("%s open fail", kLibraryFile);
        return;
    }

    const tinyxml2::XMLElement* root = document.RootElement();
    int32_t questionCount = 0;
    readIntAttribute(root, "QNum", questionCount);

    const tinyxml2::XMLElement* question = root->FirstChildElement();
    for (int32_t i = 0; i < questionCount && question != nullptr; ++i) {
        std::unique_ptr<QuizEntry> entry = readQuestion(question);
        if (entry == nullptr) {
            return;
        }
        GameState::questions.push_back(std::move(entry));
        question = question->NextSiblingElement();
    }
}

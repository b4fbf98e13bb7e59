#include "state/QuestionLibrary.h"

#include <fstream>
#include <iterator>
#include <utility>

#include "cocos2d.h"
#include "state/GameState.h"
#include "state/QuestionLibraryReader.h"

namespace {

constexpr char kLibraryFile[] = "QuestionLib.que";

}  // namespace

void loadQuestionLibrary() {
    GameState::questions.clear();

    // Read as raw bytes by its bare name, not through the engine's search paths. A file that
    // cannot be opened reads as no bytes, which is no XML.
    std::ifstream file(kLibraryFile, std::ios::binary);
    const std::string bytes =
        file ? std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>())
             : std::string();
    QuestionLibraryRead read = parseQuestionLibrary(bytes);
    if (read.stop == LibraryStop::NotXml || read.stop == LibraryStop::NoElement) {
        cocos2d::log("%s open fail", kLibraryFile);
        return;
    }
    for (ReadQuestion& question : read.questions) {
        GameState::questions.push_back(std::move(question.entry));
    }
}

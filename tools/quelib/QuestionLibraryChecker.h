// Checks a question library (the GBK XML file the game reads) against what the game needs of
// it: well-formed, its counts matching its elements, 2 to 5 options with the right answer among
// them, pictures that are frames of the sprite sheet, texts in valid GBK that fit where the quiz
// lays them out. It reads the file through the game's own parse and measures against the quiz's
// own layout, so it judges the questions as the game would show them. Texts are measured with the
// engine's own fonts and line breaking, so the current directory must hold the game's font aliases
// (fonts.conf).
#pragma once

#include <set>
#include <string>
#include <vector>

namespace quelib {

struct Problem {
    int question = 0;  // 1-based position among the questions; 0: the file as a whole
    std::string tag;   // the question's Tag attribute as written, when it has one
    std::string reason;

    // "question 3 (Tag 7): reason", or the reason alone for the whole file.
    std::string describe() const;
};

class QuestionLibraryChecker {
public:
    // frames: the name of every frame of the sprite sheet.
    explicit QuestionLibraryChecker(std::set<std::string> frames);

    // Every problem of the file, in file order; empty when the game can use it as it is.
    std::vector<Problem> check(const std::string& bytes) const;

private:
    std::set<std::string> _frames;
};

}  // namespace quelib

// The question library's parse: the questions a library's bytes give the game, and where
// reading them ended. The game loads its library through it, and the question library tool
// checks one through it, so that the tool judges a file by what the game makes of it.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "state/QuizEntry.h"

// Where reading a library ended. Elements count by position, never by name.
enum class LibraryStop {
    End,         // every element the counts asked for was there
    NotXml,      // empty or not well-formed: nothing is read
    NoElement,   // well-formed but without an element: nothing is read
    NoQuestion,  // QNum asks for more questions than the root holds; those there are kept
    // A question lacks its first (picture), second (text) or third (options) element, or one
    // of the options its num asks for: the question is dropped and reading ends with it.
    NoPicture,
    NoText,
    NoOptions,
    NoOption,
};

// One complete question, and what the file says of it beyond the entry the game keeps.
struct ReadQuestion {
    std::unique_ptr<QuizEntry> entry;
    std::string tag;                     // the Tag attribute as written; empty when absent
    std::optional<int32_t> optionCount;  // num as read; none when absent or not a number
    bool hasAnswer = false;              // bingo is present and a number
    int32_t optionElements = 0;          // element children of the options element
};

struct QuestionLibraryRead {
    std::vector<ReadQuestion> questions;   // the complete ones, in file order
    std::optional<int32_t> questionCount;  // QNum as read; none when absent or not a number
    int32_t questionElements = 0;          // element children of the root
    LibraryStop stop = LibraryStop::End;
    std::string error;  // NotXml: why, in words ("the file is empty", "not well-formed XML: ...")
    // When reading ended inside a question (the one after the complete ones): its Tag as
    // written, and how many of the elements asked for (3 children, or num options) it holds.
    std::string stopTag;
    int32_t found = 0;
    int32_t asked = 0;
};

// Reads a library from its bytes. An integer attribute is a decimal number (leading white
// space, a sign, digits; anything after them ignored) held to the 32-bit range; one that is
// absent or starts with no number leaves 0. Texts are the file's bytes, untrimmed, unconverted.
QuestionLibraryRead parseQuestionLibrary(const std::string& bytes);

// The television's questions, read once at start-up from the XML file "QuestionLib.que".
#pragma once

// Replaces GameState::questions with the questions of "QuestionLib.que" in the current directory,
// in file order. A file that cannot be read or parsed, or holds no element, logs
// "QuestionLib.que open fail" and leaves the list empty. Reading stops at the first element the
// counts ask for but the file lacks; the question it belonged to is dropped and the questions
// before it are kept.
void loadQuestionLibrary();

// The game's --questions FILE: a teacher's question bank to play with instead of the shipped
// library. The game and the headless driver take it alike.
#pragma once

#include <filesystem>

class AppDelegate;

// Reads the bank (state/QuestionBank.h) and hands its questions to the delegate. A bank that
// cannot be played is told on standard error, every problem, and also in a message window when
// `messageWindow` (a player who started the game from the desktop sees no terminal); false then,
// and the game must not start. The current directory must be the game's resources directory,
// so a relative path must have been made absolute before it was entered.
bool useQuestionBank(AppDelegate& app, const std::filesystem::path& file, bool messageWindow);

// The question library loader over any bytes as "QuestionLib.que".
#include <cstddef>
#include <cstdint>

#include "FuzzWorkspace.h"
#include "state/GameState.h"
#include "state/QuestionLibrary.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzWorkspace::get().write("QuestionLib.que", data, size);
    loadQuestionLibrary();
    GameState::questions.clear();
    return 0;
}

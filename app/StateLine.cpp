/*
 * Builds the single space-separated key=value line for the driver by reading the shared static
 * GameState fields directly.
 */
#include "app/StateLine.h"

#include "state/GameState.h"
#include "state/NumberFormat.h"

namespace driver {

namespace {
const char* flag(bool value) {
    return value ? "1" : "0";
}
}  // namespace

std::string gameStateLine() {
    std::string line = "timeLeft=" + formatNumber(GameState::timeLeft);
    line += std::string(" keyHidden=") + flag(GameState::keyHidden);
    line += std::string(" letterInBed=") + flag(GameState::letterInBed);
    line += std::string(" helpPending=") + flag(GameState::helpPending);
    // Questions and story lines are reported only as counts.
    line += " questions=" + std::to_string(GameState::questions.size());
    line += " storyLines=" + std::to_string(GameState::storyLines.size());
    line += " bag=";
    // Item ids are joined by commas, so an empty bag leaves nothing after "bag=".
    for (size_t i = 0; i < GameState::bagItems.size(); ++i) {
        line += (i == 0 ? "" : ",") + std::to_string(GameState::bagItems[i]->itemId);
    }
    return line;
}

}  // namespace driver

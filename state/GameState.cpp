/*
 * Defines the shared game variables declared in the header, each starting zeroed, null, empty or
 * false until start-up or a reset sets it, and the reset that begins a new game.
 */
#include "state/GameState.h"

#include <cstdlib>
#include <ctime>

namespace GameState {

float timeLeft = 0.0f;
cocos2d::SpriteFrameCache* frameCache = nullptr;
std::vector<std::string> storyLines;
std::vector<std::unique_ptr<QuizEntry>> questions;
std::vector<std::unique_ptr<BagItem>> bagItems;
bool keyHidden = false;
bool letterInBed = false;
bool helpPending = false;
bool narrationTold = false;
bool filesTaken = false;

}  // namespace GameState

namespace {
constexpr float kStartingTime = 60.0f;
}  // namespace

void resetGameState() {
    // Seeding on every reset with whole seconds means two games started within the same second
    // draw the same rand() sequence.
    std::srand(static_cast<unsigned>(std::time(nullptr)));

    GameState::bagItems.clear();
    GameState::timeLeft = kStartingTime;
    // Each of the kBagSlotCount slots gets its own BagItem showing the empty picture, so slots can
    // be filled one by one later.
    for (int i = 0; i < kBagSlotCount; ++i) {
        auto item = std::make_unique<BagItem>();
        item->imageName = "Item-empty.png";
        GameState::bagItems.push_back(std::move(item));
    }

    GameState::helpPending = true;
    GameState::letterInBed = true;
    GameState::keyHidden = true;
}

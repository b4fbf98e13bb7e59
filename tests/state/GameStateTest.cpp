#include "state/GameState.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <iterator>
#include <memory>

#include <gtest/gtest.h>

namespace {

void expectFreshGame() {
    EXPECT_FLOAT_EQ(GameState::timeLeft, 60.0f);
    EXPECT_TRUE(GameState::keyHidden);
    EXPECT_TRUE(GameState::letterInBed);
    EXPECT_TRUE(GameState::helpPending);
    ASSERT_EQ(GameState::bagItems.size(), 9u);
    for (const auto& item : GameState::bagItems) {
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->imageName, "Item-empty.png");
        EXPECT_EQ(item->itemId, 0);
        EXPECT_TRUE(item->description.empty());
    }
}

TEST(ResetGameState, TwiceInARowLeavesNineEmptyBagSlots) {
    resetGameState();
    resetGameState();
    expectFreshGame();
}

TEST(ResetGameState, UndoesAPlayedGame) {
    resetGameState();
    GameState::timeLeft = -0.1f;
    GameState::keyHidden = false;
    GameState::letterInBed = false;
    GameState::helpPending = false;
    GameState::bagItems[0]->imageName = "Item-key.png";
    GameState::bagItems[0]->itemId = 502;
    GameState::bagItems[0]->description = "a key";

    resetGameState();
    expectFreshGame();
}

TEST(ResetGameState, KeepsNarrationQuestionsAndFrameCache) {
    GameState::storyLines = {"line"};
    GameState::questions.clear();
    GameState::questions.push_back(std::make_unique<QuizEntry>());
    QuizEntry* question = GameState::questions.back().get();
    int cacheStandIn = 0;  // any address will do: the state never dereferences the cache
    auto* cache = reinterpret_cast<cocos2d::SpriteFrameCache*>(&cacheStandIn);
    GameState::frameCache = cache;

    resetGameState();

    EXPECT_EQ(GameState::storyLines, std::vector<std::string>{"line"});
    ASSERT_EQ(GameState::questions.size(), 1u);
    EXPECT_EQ(GameState::questions[0].get(), question);
    EXPECT_EQ(GameState::frameCache, cache);

    GameState::storyLines.clear();
    GameState::questions.clear();
    GameState::frameCache = nullptr;
}

// The seed is the calendar time in whole seconds, so two games started within one second draw
// the same questions.
TEST(ResetGameState, WithinOneSecondRepeatsTheRandomSequence) {
    for (int attempt = 0; attempt < 3; ++attempt) {
        const std::time_t before = std::time(nullptr);
        resetGameState();
        const int first[] = {std::rand(), std::rand(), std::rand()};
        resetGameState();
        const int second[] = {std::rand(), std::rand(), std::rand()};
        if (std::time(nullptr) != before) {
            continue;
        }
        EXPECT_TRUE(std::equal(std::begin(first), std::end(first), std::begin(second)));
        return;
    }
    GTEST_SKIP() << "the clock crossed a second on every attempt";
}

}  // namespace

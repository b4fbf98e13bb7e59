#include "state/StoryLines.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "state/GameState.h"

namespace {

// The narration as the player reads it. The game keeps its literals in GBK, so matching these
// UTF-8 texts also shows that the literals are GBK at run time and convert correctly.
const std::vector<std::string> kNarration = {
    "你醒来了……\n你发现你身处一个阴暗的密室里，你想不起来你是怎么到这里来的……",
    "你的四肢都有点麻木，似乎已经在这里晕睡了很久了，你努力爬起来……",
    "你环顾四周，才发现这里根本没有门，你出不去，这时房间里的电视突然亮了。",
    "一个带着面具的人出现在电视里，",
    "他在对着你说话。",
    "你醒啦，等得我急死了，你都睡了2天了。",
    "赶紧来开始我们的死亡小游戏吧。",
    "快看你的右手边。",
    "看到了吧，那里有2扇通风扇，里面装有毒气管道，放心现在毒气不会放出来，这里面有个计时器，计时器"
    "倒数60秒后，毒气就会被释放。",
    "你可以不断回答选择题，来增加这个时间，答对一题，增加12.5秒，但是嘿嘿嘿，答错了的话，就要减少3."
    "3秒时间。",
    "你想知道这游戏怎么才能赢？嘿嘿嘿，人的时间都是金钱。当你积累的时间够多，你就可以用这些时间歇息"
    "一下。计时器永远都不会停止，直到你的死亡为止。",
    "嘿嘿嘿，那么赶紧开始吧。",
    "那个堵住门的石墙，原来就是一个门。用钥匙就可以开门逃出去。",
    "你前脚踏出门口，就闻到新鲜的空气扑鼻而来。",
    "当你走出门口，往回看的时候，才发现后面什么都没有。你只是站在草丛里。",
    "似乎是做了一场噩梦。",
    "它告诉你珍惜时间，珍惜生命。",
};

class StoryLinesTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameState::storyLines.clear();
        initStoryLines();
    }
    void TearDown() override { GameState::storyLines.clear(); }
};

TEST_F(StoryLinesTest, BuildsTheSeventeenTextsInUtf8) {
    ASSERT_EQ(GameState::storyLines.size(), 17u);
    for (size_t i = 0; i < kNarration.size(); ++i) {
        EXPECT_EQ(GameState::storyLines[i], kNarration[i]) << "entry " << i;
    }
}

TEST_F(StoryLinesTest, SplicesTheRulesNumbersWithoutTrailingZeros) {
    ASSERT_EQ(GameState::storyLines.size(), 17u);
    EXPECT_NE(GameState::storyLines[8].find("倒数60秒后"), std::string::npos);
    EXPECT_NE(GameState::storyLines[9].find("增加12.5秒"), std::string::npos);
    EXPECT_NE(GameState::storyLines[9].find("减少3.3秒"), std::string::npos);
}

TEST_F(StoryLinesTest, FirstTextBreaksLineOnce) {
    ASSERT_FALSE(GameState::storyLines.empty());
    const std::string& first = GameState::storyLines[0];
    EXPECT_EQ(std::count(first.begin(), first.end(), '\n'), 1);
    EXPECT_EQ(first.find('\n'), std::string("你醒来了……").size());
}

// The masked man's voice lines are synthesised from texts spelled for the synthesiser: numbers
// in words and a few homophones it reads with the right tone. Undone, each must give back the
// narration text its page shows, so that an edited narration is not left with a stale voice.
TEST_F(StoryLinesTest, EachVoiceLineSpeaksTheTextOfItsPage) {
    const std::vector<std::pair<std::string, std::string>> spelledForVoice = {
        {"两天", "2天"},       {"两扇", "2扇"},  {"六十秒", "60秒"}, {"十二点五秒", "12.5秒"},
        {"三点三秒", "3.3秒"}, {"倒属", "倒数"}, {"积垒", "积累"},   {"围止", "为止"},
    };
    const std::filesystem::path voices =
        std::filesystem::path(GASROOM_SOURCE_RESOURCES) / ".." / "assets" / "sounds" / "voice";
    ASSERT_EQ(GameState::storyLines.size(), 17u);
    for (int line = 1; line <= 7; ++line) {
        std::ifstream file(voices / ("duihua_" + std::to_string(line) + ".txt"));
        ASSERT_TRUE(file) << "voice text " << line;
        std::string spoken;
        std::getline(file, spoken);
        for (const auto& [voiced, written] : spelledForVoice) {
            for (size_t at = spoken.find(voiced); at != std::string::npos;
                 at = spoken.find(voiced, at + written.size())) {
                spoken.replace(at, voiced.size(), written);
            }
        }
        // Voice line n plays on page n + 4.
        EXPECT_EQ(spoken, GameState::storyLines[static_cast<size_t>(line + 4)]) << "voice " << line;
    }
}

}  // namespace

/*
 * Builds the seventeen narration texts in the order they are told and appends each to
 * GameState::storyLines after ansiToUtf8 converts it. The ninth and tenth texts splice in the
 * announced countdown, bonus and penalty through formatNumber. The file's three constants feed
 * only that wording, so the narration stays the same even if the game's real timings differ.
 */
#include "state/StoryLines.h"

#include <string>

#include "state/GameState.h"
#include "state/NumberFormat.h"
#include "state/TextConvert.h"

namespace {
// The rules as the masked man announces them; the narration keeps these even if the rules change.
constexpr double kStartingSeconds = 60.0;
constexpr double kRightAnswerBonus = 12.5;
constexpr double kWrongAnswerPenalty = 3.3;
}  // namespace

void initStoryLines() {
    const std::string texts[] = {
        "你醒来了……\n你发现你身处一个阴暗的密室里，你想不起来你是怎么到这里来的……",
        "你的四肢都有点麻木，似乎已经在这里晕睡了很久了，你努力爬起来……",
        "你环顾四周，才发现这里根本没有门，你出不去，这时房间里的电视突然亮了。",
        "一个带着面具的人出现在电视里，",
        "他在对着你说话。",
        "你醒啦，等得我急死了，你都睡了2天了。",
        "赶紧来开始我们的死亡小游戏吧。",
        "快看你的右手边。",
        std::string("看到了吧，那里有2扇通风扇，里面装有毒气管道，放心现在毒气不会放出来，这里面有"
                    "个计时器，计时器倒数") +
            formatNumber(kStartingSeconds) + "秒后，毒气就会被释放。",
        std::string("你可以不断回答选择题，来增加这个时间，答对一题，增加") +
            formatNumber(kRightAnswerBonus) + "秒，但是嘿嘿嘿，答错了的话，就要减少" +
            formatNumber(kWrongAnswerPenalty) + "秒时间。",
        "你想知道这游戏怎么才能赢？嘿嘿嘿，人的时间都是金钱。当你积累的时间够多，你就可以用这些时间"
        "歇息一下。计时器永远都不会停止，直到你的死亡为止。",
        "嘿嘿嘿，那么赶紧开始吧。",
        "那个堵住门的石墙，原来就是一个门。用钥匙就可以开门逃出去。",
        "你前脚踏出门口，就闻到新鲜的空气扑鼻而来。",
        "当你走出门口，往回看的时候，才发现后面什么都没有。你只是站在草丛里。",
        "似乎是做了一场噩梦。",
        "它告诉你珍惜时间，珍惜生命。",
    };
    // Appending in array order keeps each text's index in storyLines equal to its place in the
    // story, so reordering the array reorders the narration.
    for (const std::string& text : texts) {
        GameState::storyLines.push_back(ansiToUtf8(text));
    }
}

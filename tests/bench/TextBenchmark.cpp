// What re-rendering label text costs: the countdown changes its string ten times a second.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>

#include "2d/Label.h"
#include "platform/Device.h"

using namespace cocos2d;

namespace {

FontDefinition countdownFont() {
    // Run beside the game's resources so that its font aliases apply.
    static const bool inResources = chdir(GASROOM_SOURCE_RESOURCES) == 0;
    (void)inResources;
    FontDefinition font;
    font.fontName = "\xBF\xAC\xCC\xE5";  // the game's GBK bytes for its Kai face
    font.fontSize = 24;
    return font;
}

void CountdownText(benchmark::State& state) {
    const FontDefinition font = countdownFont();
    TextImage image;
    double timeLeft = 56.7001;
    char text[64];
    for (auto _ : state) {
        std::snprintf(text, sizeof text, "倒计时 : %g", timeLeft);
        timeLeft -= 0.1;
        benchmark::DoNotOptimize(Device::getTextureDataForText(text, font, image));
    }
}
BENCHMARK(CountdownText);

void WrappedParagraph(benchmark::State& state) {
    FontDefinition font = countdownFont();
    font.dimensionWidth = 432;
    font.dimensionHeight = 576;
    const std::string text =
        "你醒来时发现自己在一间没有窗户的房间里。电视上一个戴面具的男人宣布了一场致命的游戏，"
        "毒气将在倒计时结束时释放。回答问题可以争取时间，找到钥匙才能离开。";
    TextImage image;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Device::getTextureDataForText(text, font, image));
    }
}
BENCHMARK(WrappedParagraph);

// The countdown label itself: a new string each tick, rendered into the label's one texture.
void CountdownLabel(benchmark::State& state) {
    const FontDefinition font = countdownFont();
    Label* label = Label::createWithSystemFont("", font.fontName, 24);
    label->retain();
    double timeLeft = 56.7001;
    char text[64];
    for (auto _ : state) {
        std::snprintf(text, sizeof text, "倒计时 : %g", timeLeft);
        timeLeft -= 0.1;
        label->setString(text);
        benchmark::DoNotOptimize(label->getContentSize());
    }
    label->release();
}
BENCHMARK(CountdownLabel);

// Frames between ticks ask again for an unchanged string.
void UnchangedLabel(benchmark::State& state) {
    Label* label = Label::createWithSystemFont("倒计时 : 56.7", countdownFont().fontName, 24);
    label->retain();
    for (auto _ : state) {
        label->setString("倒计时 : 56.7");
        benchmark::DoNotOptimize(label->getContentSize());
    }
    label->release();
}
BENCHMARK(UnchangedLabel);

}  // namespace

BENCHMARK_MAIN();

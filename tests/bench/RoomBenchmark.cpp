// One frame of the room as the player finds it once the help panel is closed (the room picture,
// its three hot spots, the key, the help, menu and inventory items and the running countdown),
// drawn: the game's own scene through the engine, next to a plain SDL program drawing the same
// sheet frames with the same software renderer. The plain program renders its fixed texts once
// and the countdown anew at each tick of the clock, all through Device::getTextureDataForText,
// as the engine's labels do.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "BenchSupport.h"
#include "GameFrameBench.h"
#include "PlainSdlTarget.h"
#include "SimpleAudioEngine.h"
#include "cocos2d.h"
#include "renderer/SdlRenderer.h"
#include "scenes/MainScene.h"
#include "scenes/SceneWith.h"
#include "state/GameState.h"

using namespace cocos2d;

namespace {

constexpr float kFrame = 1.0f / 45;
constexpr int kWarmUpFrames = 45;
// Enough time on the clock that no run reaches the game over.
constexpr float kTimeLeft = 1000;
constexpr float kTick = 0.1f;

void RoomFrame(benchmark::State& state) {
    startHeadlessGame();
    Director* director = Director::getInstance();
    resetGameState();
    GameState::helpPending = false;
    GameState::timeLeft = kTimeLeft;
    director->runWithScene(sceneWith(MainScene::create()));
    measureGameFrames(state, kWarmUpFrames);
}
BENCHMARK(RoomFrame)->Unit(benchmark::kMicrosecond);

// --- the plain SDL program

struct PlainPicture {
    SDL_Rect source;
    SDL_Rect place;
};

void PlainSdlRoomFrame(benchmark::State& state) {
    PlainSdlTarget target;
    SDL_Renderer* renderer = target.renderer();
    SDL_Texture* sheet = plainSheet(renderer);

    // Frame rectangles and places, worked out once (setup only, not measured). The hot spots and
    // the key sit by their bottom-left corners, from the room picture's bottom-left corner.
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile("PicLib.plist", "PicLib.picture");
    const SDL_Rect roomSource = sheetRect("mishi4.png");
    const float left = 240 - roomSource.w / 2.0f;
    const float bottom = 320 - roomSource.h / 2.0f;
    auto corner = [&](const char* name, float x, float y) {
        const SDL_Rect source = sheetRect(name);
        return PlainPicture{source, placeAt(source.w, source.h, left + x, bottom + y, 0, 0)};
    };
    const PlainPicture pictures[] = {
        {roomSource, placeAt(roomSource.w, roomSource.h, 240, 320, 0.5f, 0.5f)},
        corner("mishi4-key.png", 328, 43),
        corner("mishi4_TV.png", 111, 412),
        corner("mishi4_Bed.png", 44, 26),
        corner("mishi4_Window.png", 219, 437)};

    const FontDefinition itemFont = fontOf("Marker Felt", 24);
    const PlainText help = plainText(renderer, "游戏帮助/暂停", itemFont, left, bottom, 0, 0);
    SDL_SetTextureColorMod(help.texture, 150, 20, 20);
    PlainText pauseMenu = plainText(renderer, "菜单", itemFont, 0, 0, 0, 0);
    pauseMenu.place = placeAt(pauseMenu.place.w, pauseMenu.place.h,
                              left + roomSource.w - pauseMenu.place.w, bottom, 0, 0);
    PlainText bag = plainText(renderer, "物品栏", itemFont, 0, 0, 0, 0);
    bag.place = placeAt(bag.place.w, bag.place.h, left + roomSource.w - bag.place.w,
                        bottom + pauseMenu.place.h, 0, 0);
    const PlainText texts[] = {help, pauseMenu, bag};

    const std::string countdownPrefix = "倒计时 : ";
    const FontDefinition countdownFont = fontOf("楷体", 24);
    PlainText countdown;
    float timeLeft = kTimeLeft;
    float sinceTick = 0;
    auto renderCountdown = [&] {
        char number[32];
        std::snprintf(number, sizeof number, "%g", static_cast<double>(timeLeft));
        SDL_DestroyTexture(countdown.texture);
        countdown = plainText(renderer, countdownPrefix + number, countdownFont, 48, 640, 0, 1);
    };
    renderCountdown();

    auto advance = [&] {
        sinceTick += kFrame;
        if (sinceTick >= kTick) {
            sinceTick -= kTick;
            timeLeft -= kTick;
            renderCountdown();
        }
    };
    auto draw = [&] {
        for (const PlainPicture& p : pictures) {
            SDL_RenderCopy(renderer, sheet, &p.source, &p.place);
        }
        for (const PlainText& text : texts) {
            SDL_RenderCopy(renderer, text.texture, nullptr, &text.place);
        }
        SDL_RenderCopy(renderer, countdown.texture, nullptr, &countdown.place);
    };
    target.measureFrames(state, kWarmUpFrames, advance, draw);
    for (const PlainText& text : texts) {
        SDL_DestroyTexture(text.texture);
    }
    SDL_DestroyTexture(countdown.texture);
    SDL_DestroyTexture(sheet);
}
BENCHMARK(PlainSdlRoomFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

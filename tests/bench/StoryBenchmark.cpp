// One frame of the narration's masked-man page (the flickering television close-up, the masked
// man blinking on it, the page's text and the next button), drawn: the game's own scene through
// the engine, next to a plain SDL program drawing the same sheet frames with the same software
// renderer, picking each frame by the time as the animations do. The plain program renders the
// text once through Device::getTextureDataForText, as the engine's label does.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>

#include "BenchSupport.h"
#include "GameFrameBench.h"
#include "PlainSdlTarget.h"
#include "SimpleAudioEngine.h"
#include "cocos2d.h"
#include "renderer/SdlRenderer.h"
#include "scenes/StoryScene.h"
#include "state/GameState.h"
#include "state/StoryLines.h"

using namespace cocos2d;

namespace {

constexpr float kFrame = 1.0f / 45;
constexpr int kMaskedManPage = 3;
// A few seconds into the page, so that the animations are well under way.
constexpr int kWarmUpFrames = 135;

void StoryFrame(benchmark::State& state) {
    startHeadlessGame();
    Director* director = Director::getInstance();
    if (GameState::storyLines.empty()) {
        initStoryLines();
    }
    StoryScene* story = StoryScene::create();
    Scene* scene = Scene::create();
    scene->addChild(story);
    director->runWithScene(scene);
    director->mainLoop(kFrame);
    for (int page = 0; page < kMaskedManPage; ++page) {
        story->onNext();
    }
    measureGameFrames(state, kWarmUpFrames);
}
BENCHMARK(StoryFrame)->Unit(benchmark::kMicrosecond);

// --- the plain SDL program

// The masked man's loop: blink (B, A), a long look, speak (C, A), a short look; 0.1 s a frame.
int maskedManFrame(float seconds) {
    const float t = std::fmod(seconds, 4.4f);
    if (t < 0.1f) {
        return 1;
    }
    if (t >= 3.2f && t < 3.3f) {
        return 2;
    }
    return 0;
}

void PlainSdlStoryFrame(benchmark::State& state) {
    PlainSdlTarget target;
    SDL_Renderer* renderer = target.renderer();
    SDL_Texture* sheet = plainSheet(renderer);

    // Frame rectangles and places, worked out once (setup only, not measured).
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile("PicLib.plist", "PicLib.picture");
    const SDL_Rect screenSource[2] = {sheetRect("mishi3_A.png"), sheetRect("mishi3_B.png")};
    const SDL_Rect manSource[3] = {sheetRect("men1_A.png"), sheetRect("men1_B.png"),
                                   sheetRect("men1_C.png")};
    const SDL_Rect nextSource = sheetRect("next.png");
    SDL_Rect screenPlace[2];
    SDL_Rect manPlace[3];
    for (int i = 0; i < 2; ++i) {
        screenPlace[i] = placeAt(screenSource[i].w, screenSource[i].h, 240, 320, 0.5f, 0.5f);
    }
    // The man stands at (81, 249) from the close-up's bottom-left corner.
    const float left = 240 - screenSource[0].w / 2.0f;
    const float bottom = 320 - screenSource[0].h / 2.0f;
    for (int i = 0; i < 3; ++i) {
        manPlace[i] = placeAt(manSource[i].w, manSource[i].h, left + 81, bottom + 249, 0, 0);
    }
    const SDL_Rect nextPlace =
        placeAt(nextSource.w, nextSource.h, static_cast<float>(480 - nextSource.w), 30, 0.5f, 0.5f);
    if (GameState::storyLines.empty()) {
        initStoryLines();
    }
    const PlainText text = plainText(renderer, GameState::storyLines[kMaskedManPage],
                                     fontOf("楷体", 24, 384, 192), 240, 30);

    float seconds = 0;
    auto advance = [&] { seconds += kFrame; };
    auto draw = [&] {
        const int screen = static_cast<int>(seconds / 0.1f) % 2;
        const int man = maskedManFrame(seconds);
        SDL_RenderCopy(renderer, sheet, &screenSource[screen], &screenPlace[screen]);
        SDL_RenderCopy(renderer, sheet, &manSource[man], &manPlace[man]);
        SDL_RenderCopy(renderer, text.texture, nullptr, &text.place);
        SDL_RenderCopy(renderer, sheet, &nextSource, &nextPlace);
    };
    target.measureFrames(state, kWarmUpFrames, advance, draw);
    SDL_DestroyTexture(text.texture);
    SDL_DestroyTexture(sheet);
}
BENCHMARK(PlainSdlStoryFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

// One frame of the game-over screen at its busiest (the room, smoke from both vents in full flow,
// the gas veil at its thickest, the message and the two menu lines), drawn: the game's own scene
// through the engine, next to a plain SDL program drawing the same with the same software
// renderer. The plain program renders its three texts once through Device::getTextureDataForText,
// as the engine's labels do.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "BenchSupport.h"
#include "FrameRecorder.h"
#include "GameFrameBench.h"
#include "PlainEmitter.h"
#include "PlainSdlTarget.h"
#include "SimpleAudioEngine.h"
#include "cocos2d.h"
#include "platform/Device.h"
#include "renderer/SdlRenderer.h"
#include "scenes/GameOverScene.h"
#include "scenes/SceneWith.h"
#include "state/GameState.h"

using namespace cocos2d;

namespace {

constexpr float kFrame = 1.0f / 45;
// Long enough for the gas to reach its last level and the smoke to fill the room; drawing
// those frames would change nothing.
constexpr int kWarmUpFrames = 600;
const Vec2 kVents[2] = {Vec2(145, 511), Vec2(330, 473)};

void GameOverFrame(benchmark::State& state) {
    startHeadlessGame();
    Director* director = Director::getInstance();
    director->runWithScene(sceneWith(GameOverScene::create()));
    measureGameFrames(state, kWarmUpFrames);
}
BENCHMARK(GameOverFrame)->Unit(benchmark::kMicrosecond);

// --- the plain SDL program

void PlainSdlGameOverFrame(benchmark::State& state) {
    PlainSdlTarget target;
    SDL_Renderer* renderer = target.renderer();
    SDL_Texture* sheet = plainSheet(renderer);

    // The room's rectangle and the smoke's settings and texture, read once with the engine's
    // readers (setup only, not measured).
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile("PicLib.plist", "PicLib.picture");
    const SDL_Rect roomSource = sheetRect("mishi5.png");
    const SDL_Rect roomPlace = placeAt(roomSource.w, roomSource.h, 240, 320, 0.5f, 0.5f);
    PlainEmitter emitters[2];
    Image smokeImage;
    for (int i = 0; i < 2; ++i) {
        emitters[i].config.initWithFile("smoke3.plist");
        emitters[i].x = kVents[i].x;
        emitters[i].y = kVents[i].y;
        emitters[i].seed = static_cast<unsigned int>(i + 1);
    }
    emitters[0].config.loadTexture(smokeImage);
    SDL_Texture* smoke =
        plainTexture(renderer, smokeImage.getData(), smokeImage.getWidth(), smokeImage.getHeight());
    SDL_SetTextureBlendMode(smoke, emitters[0].config.blendFuncDestination == 1
                                       ? SDL_BLENDMODE_ADD
                                       : SDL_BLENDMODE_BLEND);
    std::vector<SDL_Vertex> vertices;
    const PlainText texts[3] = {
        plainText(renderer, "生死乃兵家常事,大侠请从头再来", fontOf("楷体", 34, 240, 320), 240,
                  320),
        plainText(renderer, "从头再来", fontOf("Marker Felt", 32), 240, 320),
        plainText(renderer, "累觉不爱，放弃治疗", fontOf("Marker Felt", 32), 240, 280)};

    auto advance = [&] {
        for (PlainEmitter& e : emitters) {
            e.update(kFrame);
        }
    };
    auto draw = [&] {
        SDL_RenderCopy(renderer, sheet, &roomSource, &roomPlace);
        for (PlainEmitter& e : emitters) {
            e.draw(renderer, smoke, vertices);
        }
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer, 85, 174, 100, 201);
        SDL_RenderFillRect(renderer, nullptr);
        for (const PlainText& text : texts) {
            SDL_RenderCopy(renderer, text.texture, nullptr, &text.place);
        }
    };
    target.measureFrames(state, kWarmUpFrames, advance, draw);
    for (const PlainText& text : texts) {
        SDL_DestroyTexture(text.texture);
    }
    SDL_DestroyTexture(smoke);
    SDL_DestroyTexture(sheet);
}
BENCHMARK(PlainSdlGameOverFrame)->Unit(benchmark::kMicrosecond);

// The plain program given exactly the game's work: the triangles the game hands its renderer in
// the frames GameOverFrame draws, recorded once (not measured) and drawn the naive way.
void PlainSdlGameOverReplay(benchmark::State& state) {
    constexpr int kRecorded = 90;
    auto recorder = std::make_unique<FrameRecorder>(640);
    startHeadlessGame();
    Director* director = Director::getInstance();
    director->runWithScene(sceneWith(GameOverScene::create()));
    for (int i = 0; i < kWarmUpFrames + kRecorded; ++i) {
        director->mainLoop(kFrame);
        if (i >= kWarmUpFrames) {
            recorder->recordRunningScene();
        }
    }
    // The view's renderer hands the textures' pixels back as it goes.
    Director::destroyInstance();
    AutoreleasePool::getInstance()->clear();
    CocosDenshion::SimpleAudioEngine::end();

    PlainSdlTarget target;
    {
        const PlainTextures textures(target.renderer(), recorder->textures());
        size_t next = 0;
        for (auto _ : state) {
            textures.draw(target.renderer(), recorder->frames()[next]);
            next = (next + 1) % recorder->frames().size();
        }
    }
    recorder.reset();
}
BENCHMARK(PlainSdlGameOverReplay)->Unit(benchmark::kMicrosecond);

}  // namespace

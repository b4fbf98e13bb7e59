/*
 * Drives the real game headless. startHeadlessGame sets up the director, view, frame interval and
 * sprite sheet. measureGameFrames then steps a director that is already running a scene, first
 * untimed and then once per iteration, and tears the engine down at the end.
 */
#include "GameFrameBench.h"

#include <cstdlib>

#include "BenchSupport.h"
#include "SimpleAudioEngine.h"
#include "cocos2d.h"
#include "renderer/SdlRenderer.h"
#include "state/GameState.h"

using namespace cocos2d;

namespace {

constexpr float kFrame = 1.0f / 45;

}  // namespace

void startHeadlessGame() {
    enterResources();
    // The final 0 keeps any audio driver already set in the environment.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    Director* director = Director::getInstance();
    director->setOpenGLView(GLView::createHeadless(Size(480, 640)));
    director->setAnimationInterval(1.0 / 45);
    GameState::frameCache = SpriteFrameCache::getInstance();
    GameState::frameCache->addSpriteFramesWithFile("PicLib.plist", "PicLib.picture");
}

void measureGameFrames(benchmark::State& state, int warmUpFrames) {
    Director* director = Director::getInstance();
    auto* renderer = static_cast<SdlRenderer*>(director->getRenderer());
    for (int i = 0; i < warmUpFrames; ++i) {
        director->mainLoop(kFrame);
    }
    for (auto _ : state) {
        director->mainLoop(kFrame);
        renderer->drawKeptFrame();
    }
    Director::destroyInstance();
    AutoreleasePool::getInstance()->clear();
    CocosDenshion::SimpleAudioEngine::end();
}

/*
 * Runs the single process-wide director, whose constructor creates the scheduler, action manager
 * and event dispatcher and whose purgeDirector tears them down and deletes the object. Scene calls
 * only edit the retained stack and set _nextScene. The actual switch happens in drawScene, after
 * the scheduler update of a frame with a nonzero step. A frame flows mainLoop, then mainLoopAfter,
 * then mainLoop(dt), then drawScene, which updates, switches scene, visits the running scene and
 * presents. getStillSeconds and _stillAfterLastFrame let the loop sleep through frames that would
 * change nothing, and the next frame hands the slept time to the timers.
 */
#include "base/Director.h"

#include <cfloat>
#include <limits>

#include "2d/ActionManager.h"
#include "2d/Scene.h"
#include "2d/SpriteFrameCache.h"
#include "base/AutoreleasePool.h"
#include "base/EventDispatcher.h"
#include "base/Log.h"
#include "base/Macros.h"
#include "base/Scheduler.h"
#include "base/Trace.h"
#include "platform/Application.h"
#include "platform/GLView.h"
#include "renderer/Renderer.h"
#include "renderer/TextureCache.h"

namespace cocos2d {

namespace {
Director* s_director = nullptr;
}

// Created lazily on first use, so after destroyInstance or a purge from end() the next call builds
// a fresh director.
Director* Director::getInstance() {
    if (!s_director) {
        s_director = new Director();
    }
    return s_director;
}

// purgeDirector deletes the object and clears s_director, so no pointer to the old instance may be
// used afterwards.
void Director::destroyInstance() {
    if (s_director) {
        s_director->purgeDirector();
    }
}

Director::Director() {
    _scheduler = new Scheduler();
    _actionManager = new ActionManager();
    _eventDispatcher = new EventDispatcher();
    ActionManager* actions = _actionManager;
    // Action updates run as a system-priority scheduler update, and the scheduler also gets a
    // predicate reporting whether the action manager is idle.
    _scheduler->scheduleUpdate([actions](float dt) { actions->update(dt); }, _actionManager,
                               Scheduler::PRIORITY_SYSTEM, false,
                               [actions] { return actions->isIdle(); });
}

Director::~Director() {
    _eventDispatcher->release();
    _actionManager->release();
    _scheduler->release();
}

void Director::setOpenGLView(GLView* view) {
    if (view == _openGLView) {
        return;
    }
    if (view) {
        view->retain();
    }
    if (_openGLView) {
        _openGLView->release();
    }
    _openGLView = view;
    if (view) {
        _winSize = view->getDesignResolutionSize();
        _eventDispatcher->setEnabled(true);
    }
}

Size Director::getVisibleSize() const {
    return _openGLView ? _openGLView->getVisibleSize() : Size::ZERO;
}

Vec2 Director::getVisibleOrigin() const {
    return _openGLView ? _openGLView->getVisibleOrigin() : Vec2::ZERO;
}

Renderer* Director::getRenderer() const {
    return _openGLView ? _openGLView->getRenderer() : nullptr;
}

std::string Director::sceneName(Scene* scene) const {
    if (!scene) {
        return "";
    }
    const auto& children = scene->getChildren();
    // A scene with children is named for the trace by its first child's class, so a plain Scene
    // holding one layer traces as that layer's class.
    return children.empty() ? scene->getClassName() : children.front()->getClassName();
}

void Director::runWithScene(Scene* scene) {
    if (CC_MISUSED(!scene || _runningScene || !_scenesStack.empty(),
                   "Director: runWithScene ignored (no scene, or a scene already runs)")) {
        return;
    }
    pushScene(scene);
    // startAnimation forces the next step to 0, and a zero-step frame does no switch, so the scene
    // first runs on the frame after that.
    _switchKind = "run";
    startAnimation();
}

void Director::replaceScene(Scene* scene) {
    if (CC_MISUSED(!scene, "Director: replaceScene with a null scene ignored")) {
        return;
    }
    if (CC_MISUSED(_scenesStack.empty(),
                   "Director: replaceScene before runWithScene; running it instead")) {
        runWithScene(scene);
        return;
    }
    if (scene == _nextScene) {
        return;
    }
    if (_nextScene) {
        // The earlier request loses: it never runs, and its timers and actions go.
        if (_nextScene->isRunning()) {
            _nextScene->onExit();
        }
        _nextScene->cleanup();
        _nextScene = nullptr;
    }
    // The new scene is retained before the old top is released, and the outgoing running scene
    // stays alive through _runningScene until setNextScene. _sendCleanupToScene is set so the
    // replaced scene's timers and actions are cleaned up.
    scene->retain();
    _scenesStack.back()->release();
    _scenesStack.back() = scene;
    _sendCleanupToScene = true;
    _nextScene = scene;
    _switchKind = "replace";
}

void Director::pushScene(Scene* scene) {
    if (CC_MISUSED(!scene, "Director: pushScene with a null scene ignored")) {
        return;
    }
    // A covered scene only gets onExit at the switch, not cleanup, so its timers and actions
    // survive until it is popped back to.
    _sendCleanupToScene = false;
    scene->retain();
    _scenesStack.push_back(scene);
    _nextScene = scene;
    _switchKind = "push";
}

void Director::popScene() {
    if (CC_MISUSED(_scenesStack.empty(), "Director: popScene with an empty stack ignored")) {
        return;
    }
    Scene* top = _scenesStack.back();
    _scenesStack.pop_back();
    // A pop right after a push cancels the pending switch to the popped scene.
    if (top == _nextScene) {
        _nextScene = nullptr;
    }
    // _runningScene holds its own reference, so a popped running scene lives on until setNextScene
    // releases it.
    top->release();
    if (_scenesStack.empty()) {
        end();
        return;
    }
    _sendCleanupToScene = true;
    _nextScene = _scenesStack.back();
    _switchKind = "pop";
}

void Director::end() {
    _purgeDirectorInNextLoop = true;
    trace::emit("director end");
}

void Director::pause() {
    if (_paused) {
        return;
    }
    // The old interval is saved before setAnimationInterval restarts the animation at 0.25 s per
    // frame, so resume can restore it.
    _oldAnimationInterval = _animationInterval;
    setAnimationInterval(1 / 4.0);
    _paused = true;
    trace::emit("director pause");
}

void Director::resume() {
    if (!_paused) {
        return;
    }
    setAnimationInterval(_oldAnimationInterval);
    _paused = false;
    // The first frame after resuming steps 0, so the paused wall-clock time never reaches the
    // scheduler.
    _nextDeltaTimeZero = true;
    trace::emit("director resume");
}

void Director::setAnimationInterval(double interval) {
    _animationInterval = interval;
    if (!_invalid) {
        stopAnimation();
        startAnimation();
    }
}

void Director::startAnimation() {
    _lastUpdate = std::chrono::steady_clock::now();
    _invalid = false;
    if (Application* app = Application::getInstance()) {
        app->setAnimationInterval(_animationInterval);
    }
    _nextDeltaTimeZero = true;
}

void Director::stopAnimation() {
    _invalid = true;
}

void Director::mainLoop() {
    const auto now = std::chrono::steady_clock::now();
    const float elapsed = std::chrono::duration<float>(now - _lastUpdate).count();
    _lastUpdate = now;
    mainLoopAfter(elapsed);
}

void Director::mainLoopAfter(float elapsed) {
    const auto interval = static_cast<float>(_animationInterval);
    // Time paused, and the frame after a restart of the animation, never reach the scheduler.
    if (_stillAfterLastFrame && !_paused && !_nextDeltaTimeZero && elapsed > interval) {
        _scheduler->advanceTimers(elapsed - interval);
        elapsed = interval;
    }
    mainLoop(elapsed);
}

void Director::mainLoop(float dt) {
    // This check comes before _invalid so that end() still purges a stopped director. The object
    // is deleted here, so the function returns at once.
    if (_purgeDirectorInNextLoop) {
        purgeDirector();
        return;
    }
    if (_invalid) {
        return;
    }
    drawScene(dt);
    AutoreleasePool::getInstance()->clear();
}

void Director::drawScene(float dt) {
    if (_nextDeltaTimeZero) {
        dt = 0;
        _nextDeltaTimeZero = false;
    }
    // A tiny or zero step does nothing: no update, no switch and no draw. It also clears the still
    // flag, so the next mainLoopAfter passes its full elapsed time on.
    if (dt < FLT_EPSILON) {
        _stillAfterLastFrame = false;
        return;
    }
    if (!_paused) {
        _scheduler->update(dt);
    }
    Renderer* renderer = getRenderer();
    if (renderer) {
        renderer->clear(Color4B(0, 0, 0, 255));
    }
    // The switch follows the update, so this frame's scheduled callbacks still ran against the old
    // scene.
    if (_nextScene) {
        setNextScene();
    }
    if (_runningScene) {
        _runningScene->visit(renderer, AffineTransform::IDENTITY);
    }
    if (renderer) {
        renderer->present();
    }
    ++_totalFrames;
    _changedSinceFrame = false;
    // This is computed after _changedSinceFrame is cleared, so it reflects only what is still
    // pending for the next frame.
    _stillAfterLastFrame = !_paused && getStillSeconds() > 0;
}

float Director::getStillSeconds() const {
    if (_invalid || _purgeDirectorInNextLoop || _nextDeltaTimeZero || _nextScene ||
        _changedSinceFrame) {
        return 0;
    }
    // A paused director runs no scheduler: only input wakes it.
    return _paused ? std::numeric_limits<float>::infinity() : _scheduler->getStillSeconds();
}

void Director::markChanged() {
    if (s_director) {
        s_director->_changedSinceFrame = true;
    }
}

void Director::setNextScene() {
    Scene* next = _nextScene;
    if (_runningScene) {
        _runningScene->onExitTransitionDidStart();
        _runningScene->onExit();
        if (_sendCleanupToScene) {
            _runningScene->cleanup();
        }
        _runningScene->release();
    }
    _runningScene = next;
    // _runningScene takes its own reference besides the stack's, and the trace reads as the word
    // scene, the switch kind and the scene name.
    next->retain();
    _nextScene = nullptr;
    trace::emit("scene " + _switchKind + " " + sceneName(next));
    next->onEnter();
    next->onEnterTransitionDidFinish();
}

void Director::purgeDirector() {
    // Timers and input stop first, so nothing reacts while scenes exit. The stack is swapped into
    // a local first, so _scenesStack is already empty while its scenes are released.
    _scheduler->unscheduleAll();
    _eventDispatcher->setEnabled(false);
    if (_runningScene) {
        _runningScene->onExit();
        _runningScene->cleanup();
        _runningScene->release();
        _runningScene = nullptr;
    }
    _nextScene = nullptr;
    std::vector<Scene*> stack;
    stack.swap(_scenesStack);
    for (Scene* scene : stack) {
        scene->release();
    }
    SpriteFrameCache::destroyInstance();
    TextureCache::destroyInstance();
    stopAnimation();
    if (_openGLView) {
        _openGLView->end();
        _openGLView->release();
        _openGLView = nullptr;
    }
    AutoreleasePool::getInstance()->clear();
    _actionManager->removeAllActions();
    if (s_director == this) {
        s_director = nullptr;
    }
    delete this;
}

}  // namespace cocos2d

// The director: owns the scheduler, action manager and event dispatcher; runs the scene stack
// and each frame (update, scene switch, draw, pool drain). Leaves out transitions, projections,
// the notification node and the statistics overlay (setDisplayStats only keeps the flag).
#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "base/Ref.h"
#include "base/Types.h"

namespace cocos2d {

class ActionManager;
class EventDispatcher;
class GLView;
class Renderer;
class Scene;
class Scheduler;

class Director {
public:
    static Director* getInstance();
    // Purges at once (what end() does at the next frame); the next getInstance() is fresh.
    static void destroyInstance();

    // One director a process, reached through getInstance.
    Director(const Director&) = delete;
    Director& operator=(const Director&) = delete;

    // The view sets the window size and enables input dispatch. Retained.
    void setOpenGLView(GLView* view);
    GLView* getOpenGLView() const { return _openGLView; }
    // 480 x 640 once a view is set; (0,0) before.
    Size getWinSize() const { return _winSize; }
    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const;

    // Scene stack. Every switch takes effect in the next frame, after its scheduler update.
    void runWithScene(Scene* scene);
    void replaceScene(Scene* scene);
    void pushScene(Scene* scene);
    void popScene();
    Scene* getRunningScene() const { return _runningScene; }
    // Bottom first; the running (or pending) scene last.
    const std::vector<Scene*>& getSceneStack() const { return _scenesStack; }

    // Purges the director at the next mainLoop (the main loop then ends).
    void end();
    // Stops timers and actions; frames go on at 4 per second. Input keeps working.
    void pause();
    void resume();
    bool isPaused() const { return _paused; }

    // Seconds per frame. A change skips the next frame (its dt is 0).
    void setAnimationInterval(double interval);
    double getAnimationInterval() const { return _animationInterval; }
    void startAnimation();
    void stopAnimation();
    bool isAnimationRunning() const { return !_invalid; }
    void setDisplayStats(bool displayStats) { _displayStats = displayStats; }
    bool isDisplayStats() const { return _displayStats; }

    // One frame with the wall-clock time since the previous one (mainLoopAfter).
    void mainLoop();
    // One frame elapsed seconds after the previous one on the main loop's clock. After a still
    // stretch (the loop slept, getStillSeconds) the time beyond one animation interval went by
    // with nothing to do but wait on timers: they get it, and the frame itself steps one
    // interval, so that what input started meanwhile (a burst, an update) starts as it would
    // after one frame of 45 rather than with the whole stretch.
    void mainLoopAfter(float elapsed);
    // One frame with the given time step (the headless driver's simulated clock).
    void mainLoop(float dt);
    unsigned int getTotalFrames() const { return _totalFrames; }

    // Seconds after the last frame during which frames would draw the same picture and change
    // nothing else, so the main loop may sleep instead of running them: 0 when the next frame
    // may change something (an action runs, a particle lives, a scene waits to switch, something
    // shown changed since the last drawn frame); else the time until the first timer is due;
    // infinity when only input can change anything.
    float getStillSeconds() const;
    // Something shown may have changed outside a frame (input, a window event, a setter called
    // between frames): the next frame is drawn. Does nothing when there is no director.
    static void markChanged();

    Scheduler* getScheduler() const { return _scheduler; }
    ActionManager* getActionManager() const { return _actionManager; }
    EventDispatcher* getEventDispatcher() const { return _eventDispatcher; }
    Renderer* getRenderer() const;

private:
    Director();
    ~Director();

    void drawScene(float dt);
    void setNextScene();
    void purgeDirector();
    std::string sceneName(Scene* scene) const;

    Scheduler* _scheduler = nullptr;              // retained
    ActionManager* _actionManager = nullptr;      // retained
    EventDispatcher* _eventDispatcher = nullptr;  // retained
    GLView* _openGLView = nullptr;                // retained

    Scene* _runningScene = nullptr;    // retained
    Scene* _nextScene = nullptr;       // weak: the stack holds it
    std::vector<Scene*> _scenesStack;  // retained
    bool _sendCleanupToScene = false;
    std::string _switchKind;  // trace word of the pending switch

    Size _winSize;
    double _animationInterval = 1.0 / 60;
    double _oldAnimationInterval = 1.0 / 60;
    bool _invalid = true;
    bool _paused = false;
    bool _nextDeltaTimeZero = false;
    bool _purgeDirectorInNextLoop = false;
    bool _displayStats = false;
    bool _changedSinceFrame = true;
    bool _stillAfterLastFrame = false;
    unsigned int _totalFrames = 0;
    std::chrono::steady_clock::time_point _lastUpdate;
};

}  // namespace cocos2d

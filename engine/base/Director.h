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

    // One frame with the wall-clock time since the previous one.
    void mainLoop();
    // One frame with the given time step (the headless driver's simulated clock).
    void mainLoop(float dt);
    unsigned int getTotalFrames() const { return _totalFrames; }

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
    unsigned int _totalFrames = 0;
    std::chrono::steady_clock::time_point _lastUpdate;
};

}  // namespace cocos2d

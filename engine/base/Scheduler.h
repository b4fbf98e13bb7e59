// Per-frame updates and interval timers for targets, each target pausable on its own; timers
// keep their remainder but fire at most once a frame, and their first update only starts the
// clock. Leaves out time scale, performFunctionInCocosThread and script timers.
#pragma once

#include <climits>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/Ref.h"

namespace cocos2d {

using ccSchedulerFunc = std::function<void(float)>;
// Whether a per-frame update would change nothing if it ran now.
using ccSchedulerIdle = std::function<bool()>;

class Scheduler : public Ref {
public:
    static constexpr unsigned int REPEAT_FOREVER = UINT_MAX - 1;
    // Priority of the action manager's update: before every other update.
    static constexpr int PRIORITY_SYSTEM = INT_MIN;

    Scheduler();
    ~Scheduler() override;

    // Advances everything by dt seconds: updates by priority, then the timers of each target
    // in the order the targets first got a timer.
    void update(float dt);

    // Misuse (a null selector, callback or target, an empty key, a paused flag that differs from
    // the target's) asserts in debug builds; release builds log it and leave things as they were.

    // A member-function timer. Scheduling a selector again on the same target only changes its
    // interval (elapsed time, delay and count are kept). repeat counts firings after the first.
    void schedule(SEL_SCHEDULE selector, Ref* target, float interval, unsigned int repeat,
                  float delay, bool paused);
    void schedule(SEL_SCHEDULE selector, Ref* target, float interval, bool paused);
    // A function timer named by key (unique per target).
    void schedule(const ccSchedulerFunc& callback, void* target, float interval,
                  unsigned int repeat, float delay, bool paused, const std::string& key);
    void unschedule(SEL_SCHEDULE selector, Ref* target);
    void unschedule(const std::string& key, void* target);
    bool isScheduled(SEL_SCHEDULE selector, Ref* target) const;
    bool isScheduled(const std::string& key, void* target) const;

    // A per-frame update; lower priority runs first, equal priorities in registration order.
    // idle, where given, tells when running it would change nothing; without it the update
    // always counts as busy.
    void scheduleUpdate(const ccSchedulerFunc& callback, void* target, int priority, bool paused,
                        const ccSchedulerIdle& idle = nullptr);
    void unscheduleUpdate(void* target);

    // Timers and the update of one target.
    void unscheduleAllForTarget(void* target);
    // Everything, the system update of the action manager included.
    void unscheduleAll();

    void pauseTarget(void* target);
    void resumeTarget(void* target);
    bool isTargetPaused(void* target) const;

    // Live timers and non-system updates (the driver's stats).
    int timerCount() const;

    // Seconds after the last update() during which the next update() would change nothing: 0
    // when an unpaused per-frame update is busy or a timer starts its clock at the next update;
    // else the time until the first unpaused timer fires; infinity when none is scheduled.
    float getStillSeconds() const;
    // Adds seconds that went by with nothing due to every started timer of an unpaused target,
    // as frames that changed nothing would have; fires none (the next update does).
    void advanceTimers(float seconds);

private:
    struct Timer;
    struct TimerTarget;
    struct UpdateEntry;

    TimerTarget* findTarget(void* target) const;
    // Whether the target has a timer or an update.
    bool knows(void* target) const;
    // All of a target's timers and its update share one paused state: a schedule call that
    // disagrees with it is a misuse, and the target keeps its state.
    bool pausedAsTheTarget(void* target, bool paused) const;
    // Timers and update alike.
    void setTargetPaused(void* target, bool paused);
    Timer* findTimer(TimerTarget* entry, SEL_SCHEDULE selector, const std::string& key) const;
    void addTimer(void* target, std::unique_ptr<Timer> timer, bool paused);
    void removeTimer(TimerTarget* entry, Timer* timer);
    void compact();
    void runTimer(TimerTarget* entry, Timer* timer, float dt);

    std::vector<std::unique_ptr<TimerTarget>> _targets;
    std::vector<std::unique_ptr<UpdateEntry>> _updates;
    int _updateDepth = 0;
};

}  // namespace cocos2d

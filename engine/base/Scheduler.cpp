/*
 * Runs per-frame update callbacks in priority order, then timers grouped by target, all driven by
 * update(dt). Removal only marks entries; compact() erases them and re-sorts the updates, but does
 * nothing while update() walks the lists, so callbacks may schedule or unschedule freely. Entries
 * are held by unique_ptr, so pointers to them stay valid while their vectors grow. A target's
 * paused state covers its timers and its update entry alike. getStillSeconds reports how long
 * nothing is due, and advanceTimers moves the timer clocks without firing.
 */
#include "base/Scheduler.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/Log.h"
#include "base/Macros.h"

namespace cocos2d {

// A repeating call for one target, named by a member selector or, when selector is null, by key;
// elapsed counts seconds since the last firing or since the clock started.
struct Scheduler::Timer {
    SEL_SCHEDULE selector = nullptr;
    Ref* selectorTarget = nullptr;  // weak
    std::string key;
    ccSchedulerFunc callback;
    float interval = 0;
    float delay = 0;
    float elapsed = -1;  // -1: not updated yet, the first update only starts the clock
    // Unless runForever, the timer fires repeat + 1 times, counting the firing that ends the
    // delay: repeat 0 fires once, repeat 2 fires three times.
    unsigned int repeat = 0;
    unsigned int timesExecuted = 0;
    bool useDelay = false;
    bool runForever = false;
    bool removed = false;
};

// All timers of one target, paused together; removed is set once none of its timers is live.
struct Scheduler::TimerTarget {
    void* target = nullptr;  // weak
    bool paused = false;
    bool removed = false;
    std::vector<std::unique_ptr<Timer>> timers;
};

// A target's per-frame callback; idle, when set, tells getStillSeconds that the callback has
// nothing to do.
struct Scheduler::UpdateEntry {
    void* target = nullptr;  // weak
    int priority = 0;
    ccSchedulerFunc callback;
    ccSchedulerIdle idle;
    bool paused = false;
    bool removed = false;
};

Scheduler::Scheduler() = default;
Scheduler::~Scheduler() = default;

// Marked entries are skipped, so a target whose entry is only marked removed gets a fresh entry
// when scheduled again.
Scheduler::TimerTarget* Scheduler::findTarget(void* target) const {
    for (const auto& entry : _targets) {
        if (!entry->removed && entry->target == target) {
            return entry.get();
        }
    }
    return nullptr;
}

// A non-null selector matches by selector alone; a null selector matches only key-based timers, by
// key, so the two kinds never collide. A null entry gives null.
Scheduler::Timer* Scheduler::findTimer(TimerTarget* entry, SEL_SCHEDULE selector,
                                       const std::string& key) const {
    if (!entry) {
        return nullptr;
    }
    for (const auto& timer : entry->timers) {
        if (timer->removed) {
            continue;
        }
        if (selector ? timer->selector == selector : (!timer->selector && timer->key == key)) {
            return timer.get();
        }
    }
    return nullptr;
}

bool Scheduler::knows(void* target) const {
    if (findTarget(target)) {
        return true;
    }
    for (const auto& entry : _updates) {
        if (!entry->removed && entry->target == target) {
            return true;
        }
    }
    return false;
}

// Gives the paused value a new schedule takes: a known target's own state, with a disagreeing
// request reported as misuse; for an unknown target, the requested value.
bool Scheduler::pausedAsTheTarget(void* target, bool paused) const {
    if (knows(target) &&
        CC_MISUSED(isTargetPaused(target) != paused,
                   "Scheduler: a schedule call disagrees with its target's paused state; the "
                   "target's is kept")) {
        return !paused;
    }
    return paused;
}

// Scheduling the same selector or key again only changes the interval; the existing timer's delay,
// repeat count and elapsed time stay.
void Scheduler::addTimer(void* target, std::unique_ptr<Timer> timer, bool paused) {
    paused = pausedAsTheTarget(target, paused);
    TimerTarget* entry = findTarget(target);
    if (!entry) {
        auto created = std::make_unique<TimerTarget>();
        created->target = target;
        created->paused = paused;
        entry = created.get();
        _targets.push_back(std::move(created));
    }
    Timer* existing = findTimer(entry, timer->selector, timer->key);
    if (existing) {
        existing->interval = timer->interval;
        return;
    }
    entry->timers.push_back(std::move(timer));
}

// The target is captured raw and not retained, so its timers must be unscheduled before it is
// deleted.
void Scheduler::schedule(SEL_SCHEDULE selector, Ref* target, float interval, unsigned int repeat,
                         float delay, bool paused) {
    if (CC_MISUSED(!selector || !target, "Scheduler: schedule needs a selector and a target")) {
        return;
    }
    auto timer = std::make_unique<Timer>();
    timer->selector = selector;
    timer->selectorTarget = target;
    timer->callback = [target, selector](float dt) { (target->*selector)(dt); };
    timer->interval = interval;
    timer->delay = delay;
    // A delay of zero or less is ignored, so the first firing waits one interval.
    timer->useDelay = delay > 0;
    timer->repeat = repeat;
    timer->runForever = repeat == REPEAT_FOREVER;
    addTimer(target, std::move(timer), paused);
}

void Scheduler::schedule(SEL_SCHEDULE selector, Ref* target, float interval, bool paused) {
    schedule(selector, target, interval, REPEAT_FOREVER, 0, paused);
}

// The target is only compared, never dereferenced, so any pointer serves as an identity.
void Scheduler::schedule(const ccSchedulerFunc& callback, void* target, float interval,
                         unsigned int repeat, float delay, bool paused, const std::string& key) {
    if (CC_MISUSED(!callback || !target || key.empty(),
                   "Scheduler: schedule needs a callback, a target and a key")) {
        return;
    }
    auto timer = std::make_unique<Timer>();
    timer->key = key;
    timer->callback = callback;
    timer->interval = interval;
    timer->delay = delay;
    timer->useDelay = delay > 0;
    timer->repeat = repeat;
    timer->runForever = repeat == REPEAT_FOREVER;
    addTimer(target, std::move(timer), paused);
}

// Marks the timer and, when it was the target's last live one, the target too; erasing waits for
// compact().
void Scheduler::removeTimer(TimerTarget* entry, Timer* timer) {
    timer->removed = true;
    bool anyLeft = false;
    for (const auto& t : entry->timers) {
        anyLeft = anyLeft || !t->removed;
    }
    if (!anyLeft) {
        entry->removed = true;
    }
    compact();
}

void Scheduler::unschedule(SEL_SCHEDULE selector, Ref* target) {
    TimerTarget* entry = findTarget(target);
    if (Timer* timer = findTimer(entry, selector, std::string())) {
        removeTimer(entry, timer);
    }
}

void Scheduler::unschedule(const std::string& key, void* target) {
    TimerTarget* entry = findTarget(target);
    if (Timer* timer = findTimer(entry, nullptr, key)) {
        removeTimer(entry, timer);
    }
}

bool Scheduler::isScheduled(SEL_SCHEDULE selector, Ref* target) const {
    return findTimer(findTarget(target), selector, std::string()) != nullptr;
}

bool Scheduler::isScheduled(const std::string& key, void* target) const {
    return findTimer(findTarget(target), nullptr, key) != nullptr;
}

// Lower priority numbers run first, equal ones in the order they were scheduled.
void Scheduler::scheduleUpdate(const ccSchedulerFunc& callback, void* target, int priority,
                               bool paused, const ccSchedulerIdle& idle) {
    if (CC_MISUSED(!callback || !target,
                   "Scheduler: scheduleUpdate needs a callback and a target")) {
        return;
    }
    // A target has one update: asking again keeps the first entry, its place and priority.
    for (const auto& entry : _updates) {
        if (!entry->removed && entry->target == target) {
            return;
        }
    }
    auto entry = std::make_unique<UpdateEntry>();
    entry->target = target;
    entry->priority = priority;
    entry->callback = callback;
    entry->idle = idle;
    entry->paused = pausedAsTheTarget(target, paused);
    // Stable position: after every entry of lower or equal priority.
    auto at = std::find_if(_updates.begin(), _updates.end(),
                           [priority](const auto& e) { return e->priority > priority; });
    if (_updateDepth > 0) {
        // Inserting while update() walks the list would shift indices under it; new entries
        // wait at the end until the walk is over, then take their place.
        _updates.push_back(std::move(entry));
    } else {
        _updates.insert(at, std::move(entry));
    }
    compact();
}

// Marks every entry of the target, live or already removed; erased at once unless update() is
// running.
void Scheduler::unscheduleUpdate(void* target) {
    for (const auto& entry : _updates) {
        if (entry->target == target) {
            entry->removed = true;
        }
    }
    compact();
}

void Scheduler::unscheduleAllForTarget(void* target) {
    if (TimerTarget* entry = findTarget(target)) {
        for (const auto& timer : entry->timers) {
            timer->removed = true;
        }
        entry->removed = true;
    }
    unscheduleUpdate(target);
}

void Scheduler::unscheduleAll() {
    for (const auto& entry : _targets) {
        for (const auto& timer : entry->timers) {
            timer->removed = true;
        }
        entry->removed = true;
    }
    for (const auto& entry : _updates) {
        entry->removed = true;
    }
    compact();
}

void Scheduler::pauseTarget(void* target) {
    setTargetPaused(target, true);
}

void Scheduler::resumeTarget(void* target) {
    setTargetPaused(target, false);
}

// Only existing entries change: pausing a target with nothing scheduled leaves no record, so its
// later schedules take the paused flag they pass.
void Scheduler::setTargetPaused(void* target, bool paused) {
    if (TimerTarget* entry = findTarget(target)) {
        entry->paused = paused;
    }
    for (const auto& entry : _updates) {
        if (entry->target == target) {
            entry->paused = paused;
        }
    }
}

// The timer entry decides when there is one, else the first live update entry; an unknown target
// counts as running.
bool Scheduler::isTargetPaused(void* target) const {
    if (TimerTarget* entry = findTarget(target)) {
        return entry->paused;
    }
    for (const auto& entry : _updates) {
        if (!entry->removed && entry->target == target) {
            return entry->paused;
        }
    }
    return false;
}

int Scheduler::timerCount() const {
    int count = 0;
    for (const auto& entry : _targets) {
        for (const auto& timer : entry->timers) {
            count += timer->removed ? 0 : 1;
        }
    }
    for (const auto& entry : _updates) {
        count += (!entry->removed && entry->priority != PRIORITY_SYSTEM) ? 1 : 0;
    }
    return count;
}

float Scheduler::getStillSeconds() const {
    for (const auto& entry : _updates) {
        if (!entry->removed && !entry->paused && !(entry->idle && entry->idle())) {
            return 0;
        }
    }
    float still = std::numeric_limits<float>::infinity();
    for (const auto& entry : _targets) {
        if (entry->removed || entry->paused) {
            continue;
        }
        for (const auto& timer : entry->timers) {
            if (timer->removed) {
                continue;
            }
            if (timer->elapsed == -1) {
                // Its first update only starts its clock, throwing that frame's time away: a
                // long frame there would put the timer late by all of it.
                return 0;
            }
            const float due = timer->useDelay ? timer->delay : timer->interval;
            still = std::min(still, std::max(0.0f, due - timer->elapsed));
        }
    }
    return still;
}

// A timer brought past due here fires on the next update(), which handles the overshoot.
void Scheduler::advanceTimers(float seconds) {
    for (const auto& entry : _targets) {
        if (entry->removed || entry->paused) {
            continue;
        }
        for (const auto& timer : entry->timers) {
            if (!timer->removed && timer->elapsed != -1) {
                timer->elapsed += seconds;
            }
        }
    }
}

// Stable-sorting places update entries appended during a walk after those of equal or lower
// priority. Skipped while update() runs, because erasing would free objects the walk and its
// callbacks still point at.
void Scheduler::compact() {
    if (_updateDepth > 0) {
        return;
    }
    for (const auto& entry : _targets) {
        auto& timers = entry->timers;
        timers.erase(
            std::remove_if(timers.begin(), timers.end(), [](const auto& t) { return t->removed; }),
            timers.end());
    }
    _targets.erase(
        std::remove_if(_targets.begin(), _targets.end(), [](const auto& e) { return e->removed; }),
        _targets.end());
    _updates.erase(
        std::remove_if(_updates.begin(), _updates.end(), [](const auto& e) { return e->removed; }),
        _updates.end());
    std::stable_sort(_updates.begin(), _updates.end(),
                     [](const auto& x, const auto& y) { return x->priority < y->priority; });
}

// The first call only starts the clock, dropping that frame's dt. The callback receives the
// seconds since the last firing, not the interval.
void Scheduler::runTimer(TimerTarget* entry, Timer* timer, float dt) {
    if (timer->elapsed == -1) {
        timer->elapsed = 0;
        return;
    }
    timer->elapsed += dt;
    if (timer->runForever && !timer->useDelay) {
        if (timer->elapsed >= timer->interval) {
            const float firedAt = timer->elapsed;
            // Keep the overshoot so the average rate is exact; a long stall still fires once.
            float rest = timer->elapsed - timer->interval;
            if (timer->interval <= 0) {
                rest = 0;
            } else if (rest >= timer->interval) {
                // Example: interval 0.5 and elapsed 1.7 leave rest 1.2, cut to 0.2: one firing
                // with 1.7, the next due 0.3 later.
                rest = std::fmod(rest, timer->interval);
            }
            timer->elapsed = rest;
            timer->callback(firedAt);
        }
        return;
    }
    if (timer->useDelay) {
        if (timer->elapsed < timer->delay) {
            return;
        }
        const float firedAt = timer->elapsed;
        timer->elapsed -= timer->delay;
        // A forever timer with a delay takes the forever path from its next call on.
        timer->timesExecuted = 1;
        timer->useDelay = false;
        timer->callback(firedAt);
    } else {
        if (timer->elapsed < timer->interval) {
            return;
        }
        const float firedAt = timer->elapsed;
        // Counted repeats restart from zero, dropping the overshoot that the forever path keeps.
        timer->elapsed = 0;
        ++timer->timesExecuted;
        timer->callback(firedAt);
    }
    // The callback may already have unscheduled this timer, which leaves it marked.
    if (!timer->runForever && timer->timesExecuted > timer->repeat && !timer->removed) {
        removeTimer(entry, timer);
    }
}

// Walks by index because callbacks may append to the vectors; the depth counter keeps compact()
// from erasing anything until both walks end.
void Scheduler::update(float dt) {
    ++_updateDepth;
    // Entries appended during the walk (by callbacks) are visited in the same pass.
    for (size_t i = 0; i < _updates.size(); ++i) {
        UpdateEntry* entry = _updates[i].get();
        if (!entry->removed && !entry->paused) {
            entry->callback(dt);
        }
    }
    for (size_t i = 0; i < _targets.size(); ++i) {
        TimerTarget* entry = _targets[i].get();
        for (size_t j = 0; j < entry->timers.size(); ++j) {
            Timer* timer = entry->timers[j].get();
            // Checked per timer, since a callback may pause or remove its own target mid-walk.
            if (entry->removed || entry->paused || timer->removed) {
                continue;
            }
            runTimer(entry, timer, dt);
        }
    }
    --_updateDepth;
    compact();
}

}  // namespace cocos2d

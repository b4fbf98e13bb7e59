// Base layer of every screen on which the gas clock runs: the countdown label in the top left
// corner, a tick that takes 0.1 s off the clock every 0.1 s, and the switch to the game over as
// soon as the time is below zero.
#pragma once

#include "cocos2d.h"
#include "scenes/Screen.h"

class BaseScene : public Screen {
public:
    // The countdown label; timed screens draw their own nodes below its z-order.
    static constexpr int kCountdownLabelTag = 800;
    static constexpr int kCountdownLabelZOrder = 1000;

    // Adds the countdown label showing GameState::timeLeft and schedules the tick. A derived
    // screen calls this first and gives up if it fails.
    bool init() override;

    // The tick, every 0.1 s whatever time passed: below zero it switches to the game over,
    // taking any scene this one covers off the stack too, and leaves the label alone; otherwise
    // it shows the new time (a missing label is tolerated).
    void updateCountdown(float dt);
};

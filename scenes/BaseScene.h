// Base layer of every screen on which the gas clock runs: the countdown label in the top left
// corner, a tick that takes 0.1 s off the clock every 0.1 s (every 0.2 s at half speed, never
// when the player stopped the clock), and the switch to the game over as soon as the time is
// below zero (not with the clock stopped).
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

    // The tick, every 0.1 s whatever time passed: it takes 0.1 s off the clock at the normal
    // speed, on every other tick at half speed, never with the clock stopped. Below zero, unless
    // the clock is stopped, it switches to the game over, taking any scene this one covers off
    // the stack too, and leaves the label alone; otherwise it shows the time (a missing label is
    // tolerated).
    void updateCountdown(float dt);

private:
    // Ticks since the screen began, for the half speed's every other one.
    unsigned int ticks = 0;
};

// The fixture of a screen's tests: the game launched on a driver session, text items at the size
// the room leaves them (the room always comes first), and a way to enter the screen.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "cocos2d.h"
#include "tests/support/DriverSession.h"

class ScreenTest : public ::testing::Test {
protected:
    static constexpr int kRoomItemFontSize = 24;

    void SetUp() override;

    // Shows a new scene holding the layer and runs the frame that enters it; the trace of that
    // frame must name the screen. Returns the frame's trace.
    std::string enter(cocos2d::Layer* layer, const std::string& screen);

    DriverSession session;
};

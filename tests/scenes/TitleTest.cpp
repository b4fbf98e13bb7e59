#include <gtest/gtest.h>

#include <string>

#include "scenes/HelloWorld.h"
#include "tests/support/DriverSession.h"

namespace {

const char* const kOnward = "scene replace StartScene";
const char* const kBlood = "audio effect sound/blood.wav loop=0";

TEST(Title, PressingStartTwiceGoesOnOnceTwoSecondsAfterTheFirstPress) {
    DriverSession session;
    ASSERT_TRUE(session.launch());
    std::string trace = session.run("frames 2");
    const std::string clickStart = clickOn(HelloWorld::kStartItemTag);
    trace += session.run(clickStart + "\nwait 0.5\n" + clickStart + "\nwait 5\n");

    EXPECT_EQ(countTraceLines(trace, anyTime(kBlood)), 2);
    ASSERT_EQ(countTraceLines(trace, anyTime(kOnward)), 1) << trace;
    EXPECT_NEAR(timeOfTraceLine(trace, anyTime(kOnward)) - timeOfTraceLine(trace, anyTime(kBlood)),
                2.0, 0.05);
}

TEST(Title, ClicksBesideTheButtonsDoNothing) {
    DriverSession session;
    ASSERT_TRUE(session.launch());
    session.run("frames 2");
    // The television, the title, just left of the start button, just above the close button.
    const std::string trace =
        session.run("click 240 320\nclick 240 560\nclick 129 128\nclick 458 45\nwait 3\nstate");
    EXPECT_EQ(countTraceLines(trace, "re:.* (audio effect|log|director|scene) .*"), 0) << trace;
    EXPECT_TRUE(traceHasInOrder(trace, {anyTime(newGameStateLine(true))}));
}

}  // namespace

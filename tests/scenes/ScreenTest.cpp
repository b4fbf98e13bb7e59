/*
 * Fixture setup that launches the game and sets text items to the room's size, and a helper that
 * enters a screen.
 */
#include "ScreenTest.h"

USING_NS_CC;

void ScreenTest::SetUp() {
    ASSERT_TRUE(session.launch());
    session.run("frames 2");
    MenuItemFont::setFontSize(kRoomItemFontSize);
}

std::string ScreenTest::enter(Layer* layer, const std::string& screen) {
    session.show(layer);
    const std::string trace = session.run("frames 1");
    EXPECT_TRUE(traceHasInOrder(trace, {anyTime("scene replace " + screen)})) << trace;
    return trace;
}

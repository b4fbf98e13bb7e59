#include "tests/support/DriverSession.h"

// Outside programs read the trace line by line: a message must never start a line of its own.
TEST(DriverTrace, LogMessagesStayOnOneLine) {
    DriverSession session;
    cocos2d::log("first line\nsecond line");
    cocos2d::log("C:\\saves\\n is not a break");
    cocos2d::log("ends with a break\n");
    const std::string trace = session.run("echo after");
    EXPECT_TRUE(traceHasInOrder(trace, {
                                           "0.000 log first line\\nsecond line",
                                           "0.000 log C:\\\\saves\\\\n is not a break",
                                           "0.000 log ends with a break\\n",
                                           "0.000 echo after",
                                       }));
    EXPECT_EQ(countTraceLines(trace, "re:.*"), 4);
}

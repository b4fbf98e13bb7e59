// Checks a misuse of the engine's API both ways it is handled: a debug build stops at it with
// its message (a death test); a release build logs that message once and goes on, and the test
// then checks that nothing changed. message is a plain fragment of the log line (no regex
// operators), found in the assertion's output too.
#pragma once

#include <gtest/gtest.h>

#include "LogCapture.h"

#ifdef NDEBUG
#define EXPECT_MISUSE(statement, message)                                \
    do {                                                                 \
        LogCapture misuseLog;                                            \
        statement;                                                       \
        EXPECT_EQ(misuseLog.countContaining(message), 1u) << #statement; \
    } while (0)
#else
// The engine may have started threads (SDL's): the child re-runs the test from the start.
#define EXPECT_MISUSE(statement, message)                       \
    do {                                                        \
        ::testing::FLAGS_gtest_death_test_style = "threadsafe"; \
        EXPECT_DEATH(statement, message) << #statement;         \
    } while (0)
#endif

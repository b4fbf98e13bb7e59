// Namespace and convenience macros of the engine's public API (USING_NS_CC, CC_CALLBACK_*,
// CREATE_FUNC). Leaves out the platform detection macros the game never uses.
#pragma once

#include <cassert>
#include <functional>

#include "base/Log.h"

#define NS_CC_BEGIN namespace cocos2d {
#define NS_CC_END }
#define USING_NS_CC using namespace cocos2d
#define NS_CC_EXT_BEGIN \
    namespace cocos2d { \
    namespace extension {
#define NS_CC_EXT_END \
    }                 \
    }
#define USING_NS_CC_EXT using namespace cocos2d::extension

#define CC_CALLBACK_0(selector, target, ...) std::bind(&selector, target, ##__VA_ARGS__)
#define CC_CALLBACK_1(selector, target, ...) \
    std::bind(&selector, target, std::placeholders::_1, ##__VA_ARGS__)
#define CC_CALLBACK_2(selector, target, ...) \
    std::bind(&selector, target, std::placeholders::_1, std::placeholders::_2, ##__VA_ARGS__)
#define CC_CALLBACK_3(selector, target, ...)                                   \
    std::bind(&selector, target, std::placeholders::_1, std::placeholders::_2, \
              std::placeholders::_3, ##__VA_ARGS__)

// Two-phase creation: allocate, init, hand to the autorelease pool; null when init fails.
#define CREATE_FUNC(__TYPE__)            \
    static __TYPE__* create() {          \
        __TYPE__* pRet = new __TYPE__(); \
        if (pRet->init()) {              \
            pRet->autorelease();         \
            return pRet;                 \
        }                                \
        delete pRet;                     \
        return nullptr;                  \
    }

#define CC_SAFE_DELETE(p) \
    do {                  \
        delete (p);       \
        (p) = nullptr;    \
    } while (0)
#define CC_SAFE_RELEASE(p)  \
    do {                    \
        if (p) {            \
            (p)->release(); \
        }                   \
    } while (0)
#define CC_SAFE_RELEASE_NULL(p) \
    do {                        \
        if (p) {                \
            (p)->release();     \
            (p) = nullptr;      \
        }                       \
    } while (0)
#define CC_SAFE_RETAIN(p)  \
    do {                   \
        if (p) {           \
            (p)->retain(); \
        }                  \
    } while (0)

// Misuse of the API: asserts in debug builds only.
#define CCASSERT(cond, msg) assert((cond) && (msg))

// The engine's check of a call against its contract. True when the call is a misuse: a debug
// build stops there with msg, a release build logs msg, and the caller then returns with its
// state unchanged:
//     if (CC_MISUSED(child->getParent(), "Node: a child that already has a parent was not added"))
//     {
//         return;
//     }
#define CC_MISUSED(misuse, msg) \
    ((misuse) ? (CCASSERT(false, msg), ::cocos2d::log("%s", msg), true) : false)

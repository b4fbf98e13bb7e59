/*
 * Counts references per object and live objects per process. Release deletes an object when its
 * count reaches zero, and a retain or release of a count already at zero is reported and ignored.
 */
#include "base/Ref.h"

#include "base/AutoreleasePool.h"
#include "base/Log.h"
#include "base/Macros.h"

namespace cocos2d {

namespace {
int s_liveRefs = 0;
}

Ref::Ref() {
    ++s_liveRefs;
}

Ref::~Ref() {
    --s_liveRefs;
}

int Ref::liveCount() {
    return s_liveRefs;
}

void Ref::retain() {
    if (CC_MISUSED(_referenceCount == 0, "Ref: retain of an object that is already released")) {
        return;
    }
    ++_referenceCount;
}

void Ref::release() {
    if (CC_MISUSED(_referenceCount == 0, "Ref: release of an object that is already released")) {
        return;
    }
    // Only the release that takes the count from one to zero deletes the object.
    if (--_referenceCount == 0) {
        delete this;
    }
}

Ref* Ref::autorelease() {
    AutoreleasePool::getInstance()->addObject(this);
    return this;
}

}  // namespace cocos2d

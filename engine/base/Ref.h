// Reference-counted base of every engine object: retain, release, autorelease, and the member
// selector types. Leaves out the script-binding ids and the Clonable interface.
#pragma once

namespace cocos2d {

class Node;

class Ref {
public:
    virtual ~Ref();

    void retain();
    // Deletes the object when the count reaches zero.
    void release();
    // Hands one reference to the autorelease pool, released at the end of the frame.
    Ref* autorelease();
    unsigned int getReferenceCount() const { return _referenceCount; }

    // Live reference-counted objects in the process (the driver's stats).
    static int liveCount();

protected:
    Ref();

private:
    unsigned int _referenceCount = 1;
};

class Event;

using SEL_CallFunc = void (Ref::*)();
using SEL_CallFuncN = void (Ref::*)(Node*);
using SEL_MenuHandler = void (Ref::*)(Ref*);
using SEL_SCHEDULE = void (Ref::*)(float);

}  // namespace cocos2d

#define callfunc_selector(_SELECTOR) static_cast<cocos2d::SEL_CallFunc>(&_SELECTOR)
#define callfuncN_selector(_SELECTOR) static_cast<cocos2d::SEL_CallFuncN>(&_SELECTOR)
#define menu_selector(_SELECTOR) static_cast<cocos2d::SEL_MenuHandler>(&_SELECTOR)
#define schedule_selector(_SELECTOR) static_cast<cocos2d::SEL_SCHEDULE>(&_SELECTOR)

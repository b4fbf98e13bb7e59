/*
 * A function-local static pool collects objects and releases each one once per clear.
 */
#include "base/AutoreleasePool.h"

#include "base/Ref.h"

namespace cocos2d {

AutoreleasePool* AutoreleasePool::getInstance() {
    static AutoreleasePool pool;
    return &pool;
}

void AutoreleasePool::addObject(Ref* object) {
    _objects.push_back(object);
}

void AutoreleasePool::clear() {
    // Swapping first means that objects autoreleased during the drain land in the fresh vector,
    // not in the one being walked.
    std::vector<Ref*> draining;
    draining.swap(_objects);
    for (Ref* object : draining) {
        object->release();
    }
}

}  // namespace cocos2d

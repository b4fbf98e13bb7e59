// The pool of autoreleased objects, drained by the director after every frame.
// Leaves out the pool stack of the original (PoolManager: one pool serves the whole process)
// and the membership query (contains).
#pragma once

#include <cstddef>
#include <vector>

namespace cocos2d {

class Ref;

class AutoreleasePool {
public:
    static AutoreleasePool* getInstance();

    void addObject(Ref* object);
    // Releases every object added so far; objects autoreleased while draining wait for the next.
    void clear();
    size_t size() const { return _objects.size(); }

private:
    std::vector<Ref*> _objects;
};

}  // namespace cocos2d

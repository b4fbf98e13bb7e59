// The engine's own strong reference to a Ref: retains what it points to and releases it when it
// lets go, so that a container of them cannot leak or release twice. Internal to the engine.
#pragma once

#include <cstddef>
#include <utility>

namespace cocos2d {

template <typename T>
class RefPtr {
public:
    RefPtr() = default;
    // Takes a reference of its own: the caller's stays the caller's.
    explicit RefPtr(T* object) : _object(object) {
        if (_object) {
            _object->retain();
        }
    }
    // Takes over a reference the caller holds (a new object's first one).
    static RefPtr adopt(T* object) {
        RefPtr held;
        held._object = object;
        return held;
    }
    RefPtr(const RefPtr& other) : RefPtr(other._object) {}
    RefPtr(RefPtr&& other) noexcept : _object(std::exchange(other._object, nullptr)) {}
    RefPtr& operator=(RefPtr other) noexcept {
        std::swap(_object, other._object);
        return *this;
    }
    ~RefPtr() {
        if (_object) {
            _object->release();
        }
    }

    T* get() const { return _object; }
    T* operator->() const { return _object; }
    T& operator*() const { return *_object; }
    explicit operator bool() const { return _object != nullptr; }
    bool operator==(const T* object) const { return _object == object; }
    bool operator!=(const T* object) const { return _object != object; }

private:
    T* _object = nullptr;
};

}  // namespace cocos2d

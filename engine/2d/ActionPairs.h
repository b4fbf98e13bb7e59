// Folding of a null-terminated action list into nested pairs, ((a, b), c)..., shared by the
// variadic create() of Sequence and Spawn. Internal to the engine.
#pragma once

#include <cstdarg>

#include "2d/ActionInterval.h"

namespace cocos2d {

// Joins `first` with every action read from `rest` up to the null terminator, using `pair`; a
// lone action is paired with `partner()`, so the result is always a pair of the caller's kind.
template <class Pair, class Partner>
FiniteTimeAction* foldActionPairs(FiniteTimeAction* first, va_list rest, Pair pair,
                                  Partner partner) {
    FiniteTimeAction* next = va_arg(rest, FiniteTimeAction*);
    if (!next) {
        return pair(first, partner());
    }
    FiniteTimeAction* result = first;
    while (next) {
        result = pair(result, next);
        next = va_arg(rest, FiniteTimeAction*);
    }
    return result;
}

}  // namespace cocos2d

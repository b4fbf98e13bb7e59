// The browser build's late files, as proj.web/rest-files.js reports them in Module.gasroomRest.
#include <emscripten.h>

#include "platform/FileArrival.h"

namespace cocos2d {

namespace {

// A page without the loader (a page of someone else's making that preloads everything) has
// nothing coming.
// clang-format off
EM_JS(int, restComplete, (), {
    const rest = Module["gasroomRest"];
    return !rest || rest.done ? 1 : 0;
});

EM_JS(double, restBytes, (int expected), {
    const rest = Module["gasroomRest"];
    if (!rest) return 0;
    return expected ? rest.size : rest.arrived;
});
// clang-format on

}  // namespace

bool FileArrival::complete() {
    return restComplete() != 0;
}

std::int64_t FileArrival::arrivedBytes() {
    return static_cast<std::int64_t>(restBytes(0));
}

std::int64_t FileArrival::expectedBytes() {
    return static_cast<std::int64_t>(restBytes(1));
}

}  // namespace cocos2d

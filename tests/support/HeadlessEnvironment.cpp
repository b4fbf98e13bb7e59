// Every test binary runs headless whoever starts it (ctest, a debugger, a shell): SDL gets its
// dummy video and audio drivers unless the caller chose others.
#include <cstdlib>

namespace {
const bool kHeadless = [] {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    return true;
}();
}  // namespace

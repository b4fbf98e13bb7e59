#include "platform/FullscreenSupport.h"

#include <SDL.h>
#include <SDL_syswm.h>

#if defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#endif

namespace cocos2d {

#if defined(SDL_VIDEO_DRIVER_X11)
namespace {

// A check window that has gone away answers with an error, which must not end the program.
int ignoreError(Display*, XErrorEvent*) {
    return 0;
}

// Reads a 32-bit property of the given type into data; returns how many values it holds, none
// where it is missing or of another type. The caller frees data with XFree.
unsigned long readProperty(Display* display, Window owner, const char* name, Atom type,
                           unsigned char** data) {
    Atom actualType = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    *data = nullptr;
    const Atom property = XInternAtom(display, name, False);
    if (XGetWindowProperty(display, owner, property, 0, 1024, False, type, &actualType, &format,
                           &count, &after, data) != Success ||
        actualType != type || format != 32) {
        count = 0;
    }
    return count;
}

// The window a property names, or None. Format 32 values come as longs.
Window windowNamed(Display* display, Window owner, const char* name) {
    unsigned char* data = nullptr;
    Window value = None;
    if (readProperty(display, owner, name, XA_WINDOW, &data) == 1) {
        value = static_cast<Window>(reinterpret_cast<unsigned long*>(data)[0]);
    }
    if (data != nullptr) {
        XFree(data);
    }
    return value;
}

// A window manager following the desktop conventions names a check window on the root, which
// names itself: a name left behind by a manager that has gone points nowhere.
bool managerRuns(Display* display, Window root) {
    const Window check = windowNamed(display, root, "_NET_SUPPORTING_WM_CHECK");
    if (check == None) {
        return false;
    }
    XSync(display, False);
    int (*previous)(Display*, XErrorEvent*) = XSetErrorHandler(ignoreError);
    const Window self = windowNamed(display, check, "_NET_SUPPORTING_WM_CHECK");
    XSync(display, False);
    XSetErrorHandler(previous);
    return self == check;
}

bool managerSupports(Display* display, Window root, const char* state) {
    const Atom wanted = XInternAtom(display, state, False);
    unsigned char* data = nullptr;
    const unsigned long count = readProperty(display, root, "_NET_SUPPORTED", XA_ATOM, &data);
    bool found = false;
    for (unsigned long i = 0; i < count && !found; ++i) {
        found = static_cast<Atom>(reinterpret_cast<unsigned long*>(data)[i]) == wanted;
    }
    if (data != nullptr) {
        XFree(data);
    }
    return found;
}

}  // namespace
#endif

bool fullscreenSupported(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) {
        return true;
    }
    Display* display = info.info.x11.display;
    XWindowAttributes attributes;
    if (XGetWindowAttributes(display, info.info.x11.window, &attributes) == 0) {
        return false;
    }
    return managerRuns(display, attributes.root) &&
           managerSupports(display, attributes.root, "_NET_WM_STATE_FULLSCREEN");
#else
    (void)window;
    return true;
#endif
}

}  // namespace cocos2d

#include "platform/SettingsFolder.h"

#include <cstdlib>

namespace cocos2d {

namespace fs = std::filesystem;

#if defined(_WIN32)

fs::path SettingsFolder::forApplication(const std::string& name) {
    // Wide characters: a user name may hold letters outside the ANSI code page.
    const wchar_t* appData = _wgetenv(L"APPDATA");
    if (appData == nullptr || *appData == L'\0' || !fs::path(appData).is_absolute()) {
        return fs::path();
    }
    return fs::path(appData) / name;
}

#elif defined(__EMSCRIPTEN__)

fs::path SettingsFolder::forApplication(const std::string&) {
    // The page's file system is gone with the page: nothing is kept between visits yet.
    return fs::path();
}

#else

fs::path SettingsFolder::forApplication(const std::string& name) {
    // A relative XDG_CONFIG_HOME is invalid and to be ignored.
    const char* config = std::getenv("XDG_CONFIG_HOME");
    if (config != nullptr && fs::path(config).is_absolute()) {
        return fs::path(config) / name;
    }
    const char* home = std::getenv("HOME");
    if (home == nullptr || !fs::path(home).is_absolute()) {
        return fs::path();
    }
    return fs::path(home) / ".config" / name;
}

#endif

}  // namespace cocos2d

// Where a program keeps its player's settings on this platform: the one place to ask, so that a
// platform with storage of its own answers here.
#pragma once

#include <filesystem>
#include <string>

namespace cocos2d {

class SettingsFolder {
public:
    // The folder named after the application in the user's configuration folder:
    // $XDG_CONFIG_HOME/NAME (~/.config/NAME when it is unset or not absolute) on Linux,
    // %APPDATA%\NAME on Windows. Empty when the platform keeps no settings (the browser, for
    // now) or the user's folder cannot be told (no HOME, no APPDATA). The folder need not exist.
    static std::filesystem::path forApplication(const std::string& name);
};

}  // namespace cocos2d

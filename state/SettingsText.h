// The settings file's text: one "key=value" a line, "#" starts a comment line, blank lines are
// skipped, keys the game does not know are kept as they are. The keys:
//   effects-volume=V   music-volume=V      V from 0 to 1
//   clock=normal|half|stopped
//   best-escape=S      seconds left at the best escape, from 0 up to 999999; absent before one
#pragma once

#include <string>

#include "state/Settings.h"

class SettingsText {
public:
    // The whole file for these settings, ending in a line break.
    static std::string format(const Settings& settings);
    // The settings the text holds, missing keys at their defaults. False, with why naming the
    // line, for a text that is not wholly well-formed: a line that is not key=value, a key given
    // twice, a value out of range or not a plain decimal; settings is then left alone.
    static bool parse(const std::string& text, Settings& settings, std::string& why);
};

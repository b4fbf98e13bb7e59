/*
 * Converts Settings to and from the settings file's text of key=value lines. format writes the
 * known keys in a fixed order, best-escape only once it is set, and then the unknown entries as
 * read. parse takes the lines in any order and skips blank lines and # lines. It rejects the whole
 * text at the first bad line, so a file either loads entirely or not at all.
 */
#include "state/SettingsText.h"

#include <cmath>
#include <cstdlib>
#include <set>

#include "state/NumberFormat.h"

namespace {

const char kEffectsVolume[] = "effects-volume";
const char kMusicVolume[] = "music-volume";
const char kClock[] = "clock";
const char kBestEscape[] = "best-escape";

// One table serves both directions, so each clock name parses back to the speed it was written
// for.
const struct {
    ClockSpeed speed;
    const char* name;
} kClockNames[] = {
    {ClockSpeed::Normal, "normal"},
    {ClockSpeed::Half, "half"},
    {ClockSpeed::Stopped, "stopped"},
};

// Only spaces and tabs count as padding; a text made of nothing else gives the empty string.
std::string trimmed(const std::string& text) {
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos) {
        return std::string();
    }
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// Keys are lower-case letters, digits and hyphens, so "Clock" or an empty key makes the line
// malformed.
bool isKey(const std::string& key) {
    if (key.empty()) {
        return false;
    }
    for (char c : key) {
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-')) {
            return false;
        }
    }
    return true;
}

// Digits with at most one point among them: no sign, exponent, "inf" or "nan" (strtod takes
// them all), so a number is what it looks like.
bool parseDecimal(const std::string& text, double low, double high, double& value) {
    size_t digits = 0;
    size_t points = 0;
    for (char c : text) {
        if (c >= '0' && c <= '9') {
            ++digits;
        } else if (c == '.') {
            ++points;
        } else {
            return false;
        }
    }
    // "0.5", ".5" and "5." pass; "1.2.3", "." and "1e3" do not.
    if (digits == 0 || points > 1) {
        return false;
    }
    value = std::strtod(text.c_str(), nullptr);
    // The range is checked after conversion: "1.5" fails for a volume, whose range is 0 to 1.
    return value >= low && value <= high;
}

bool parseClock(const std::string& text, ClockSpeed& speed) {
    for (const auto& entry : kClockNames) {
        if (text == entry.name) {
            speed = entry.speed;
            return true;
        }
    }
    return false;
}

const char* clockName(ClockSpeed speed) {
    for (const auto& entry : kClockNames) {
        if (entry.speed == speed) {
            return entry.name;
        }
    }
    // A speed missing from the table is written as the first name.
    return kClockNames[0].name;
}

// Reads one known key's value into settings; false when the value is not one the key takes.
bool readValue(const std::string& key, const std::string& value, Settings& settings) {
    // Called only for known keys, so any key that is neither a volume nor the clock is
    // best-escape.
    double number = 0;
    if (key == kEffectsVolume || key == kMusicVolume) {
        if (!parseDecimal(value, 0, 1, number)) {
            return false;
        }
        (key == kEffectsVolume ? settings.effectsVolume : settings.musicVolume) =
            static_cast<float>(number);
        return true;
    }
    if (key == kClock) {
        return parseClock(value, settings.clockSpeed);
    }
    if (!parseDecimal(value, 0, kLongestEscape, number)) {
        return false;
    }
    settings.bestEscape = static_cast<float>(number);
    return true;
}

bool isKnown(const std::string& key) {
    return key == kEffectsVolume || key == kMusicVolume || key == kClock || key == kBestEscape;
}

}  // namespace

std::string SettingsText::format(const Settings& settings) {
    std::string text = "# gasroom settings, written by the game and read when it starts\n";
    text += std::string(kEffectsVolume) + "=" + formatNumber(settings.effectsVolume) + "\n";
    text += std::string(kMusicVolume) + "=" + formatNumber(settings.musicVolume) + "\n";
    text += std::string(kClock) + "=" + clockName(settings.clockSpeed) + "\n";
    if (settings.bestEscape) {
        text += std::string(kBestEscape) + "=" + formatNumber(*settings.bestEscape) + "\n";
    }
    for (const auto& [key, value] : settings.otherEntries) {
        text += key + "=" + value + "\n";
    }
    return text;
}

bool SettingsText::parse(const std::string& text, Settings& settings, std::string& why) {
    // Parsing into a fresh Settings leaves the caller's untouched on failure; keys not given keep
    // their defaults.
    Settings read;
    std::set<std::string> seen;
    // A byte order mark, as some Windows editors write, is no part of the first line.
    size_t start = text.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
    // A final newline ends the loop without producing a further empty line.
    for (int lineNumber = 1; start < text.size(); ++lineNumber) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) {
            end = text.size();
        }
        std::string line = text.substr(start, end - start);
        start = end + 1;
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        line = trimmed(line);
        // A # counts only at the start of a line: after a value it is part of the value.
        if (line.empty() || line[0] == '#') {
            continue;
        }
        const std::string where = "line " + std::to_string(lineNumber) + ": ";
        const size_t equals = line.find('=');
        // Without '=' substr takes the whole line, but the npos test below rejects the line
        // anyway.
        const std::string key = trimmed(line.substr(0, equals));
        if (equals == std::string::npos || !isKey(key)) {
            why = where + "not a key=value line";
            return false;
        }
        // Duplicates are refused for unknown keys as well as known ones.
        if (!seen.insert(key).second) {
            why = where + key + " given twice";
            return false;
        }
        const std::string value = trimmed(line.substr(equals + 1));
        // Unknown keys are kept with their trimmed values, so format writes them back.
        if (!isKnown(key)) {
            read.otherEntries.emplace_back(key, value);
        } else if (!readValue(key, value, read)) {
            why = where + "not a value " + key + " takes";
            return false;
        }
    }
    settings = std::move(read);
    return true;
}

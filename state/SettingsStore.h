// The player's settings for the whole run: read from the settings file once at start-up, written
// back whole when they change. Touched only from the engine's main thread.
#pragma once

#include <filesystem>
#include <string>

#include "state/Settings.h"

class SettingsStore {
public:
    static constexpr const char* kFileName = "settings.txt";

    static SettingsStore& instance();

    // Starts the run's settings from the file in the folder. A file that is missing, cannot be
    // read or is not wholly well-formed gives the defaults and one log line, and stays as it is
    // until a setting changes. An empty folder gives the defaults silently, and nothing is ever
    // written (the headless driver's runs without a settings folder).
    void open(const std::filesystem::path& folder);
    // The settings in effect; save() keeps what is changed here.
    Settings& settings() { return _settings; }
    // Writes the whole file (and its folder) when the settings differ from what it holds. A
    // failure costs only the keeping: one log line until a write succeeds again, and the run
    // goes on with the settings as they are.
    void save();

private:
    SettingsStore() = default;

    std::filesystem::path _folder;
    Settings _settings;
    // The file's text as last read or written; a save with nothing new writes nothing.
    std::string _stored;
    bool _writeFailed = false;
};

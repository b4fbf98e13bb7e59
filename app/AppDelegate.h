// The application delegate: the engine calls it when the program has launched, and when the
// window is minimised or restored.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "cocos2d.h"
#include "state/QuizEntry.h"

class AppDelegate : public cocos2d::Application {
public:
    // The player's settings are read from and written to the settings folder; with none the game
    // starts with the defaults and writes nothing.
    explicit AppDelegate(std::filesystem::path settingsFolder = std::filesystem::path());
    ~AppDelegate() override;

    // Checks that the sprite sheet is in the current directory (false, with a message on standard
    // error, when it is not), opens the window unless a view exists already (the headless driver),
    // loads the sheet, the narration, a new game, the questions and the sounds, reads the settings
    // and sets the volumes they keep, sets 45 frames a second and shows the title.
    bool applicationDidFinishLaunching() override;
    // Plays with these questions instead of the shipped library (a teacher's bank, already read
    // and found sound).
    void playWith(std::vector<std::unique_ptr<QuizEntry>> questions);
    // Stops the animation while minimised; sound is left alone.
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;

private:
    std::optional<std::vector<std::unique_ptr<QuizEntry>>> _bank;
    std::filesystem::path _settingsFolder;
};

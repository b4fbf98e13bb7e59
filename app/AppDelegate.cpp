#include "app/AppDelegate.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>
#include <utility>

#include "SimpleAudioEngine.h"
#include "scenes/HelloWorld.h"
#include "scenes/SceneWith.h"
#include "state/GameFiles.h"
#include "state/GameState.h"
#include "state/QuestionLibrary.h"
#include "state/SettingsStore.h"
#include "state/StoryLines.h"

USING_NS_CC;
using CocosDenshion::SimpleAudioEngine;

namespace {

// "密室倒计时" as UTF-8 bytes: this file is compiled to GBK strings, the window takes UTF-8.
const char* const kWindowTitle = "\xE5\xAF\x86\xE5\xAE\xA4\xE5\x80\x92\xE8\xAE\xA1\xE6\x97\xB6";
// Without the sheet every screen would be a window of empty pictures: say which file is missing
// where, so that a wrong working directory or a broken install is plain to see.
bool spriteSheetPresent() {
    const std::string missing = missingSheetFile();
    if (missing.empty()) {
        return true;
    }
    std::error_code error;
    const std::filesystem::path here = std::filesystem::current_path(error);
    std::fprintf(stderr, "gasroom: the sprite sheet file %s is missing from %s\n", missing.c_str(),
                 error ? "the current directory" : here.string().c_str());
    return false;
}

// The kept volumes; one the audio engine already plays at (a player who never moved a slider)
// is not set again.
void applyKeptVolumes(const Settings& settings) {
    SimpleAudioEngine* audio = SimpleAudioEngine::getInstance();
    if (settings.effectsVolume != audio->getEffectsVolume()) {
        audio->setEffectsVolume(settings.effectsVolume);
    }
    if (settings.musicVolume != audio->getBackgroundMusicVolume()) {
        audio->setBackgroundMusicVolume(settings.musicVolume);
    }
}

}  // namespace

AppDelegate::AppDelegate(std::filesystem::path settingsFolder)
    : _settingsFolder(std::move(settingsFolder)) {}

AppDelegate::~AppDelegate() = default;

bool AppDelegate::applicationDidFinishLaunching() {
    if (!spriteSheetPresent()) {
        return false;
    }
    Director* director = Director::getInstance();
    if (!director->getOpenGLView()) {
        GLView* view = GLView::createWithRect(kWindowTitle, Rect(0, 0, 480, 640), 1.0f);
        if (!view) {
            log("AppDelegate: the window could not be opened");
            return false;
        }
        director->setOpenGLView(view);
    }

    GameState::frameCache = SpriteFrameCache::getInstance();

    initStoryLines();
    resetGameState();
    // A new run: its first narration plays whole.
    GameState::narrationTold = false;
    GameState::filesTaken = false;
    if (_bank) {
        GameState::questions = std::move(*_bank);
        _bank.reset();
    } else {
        loadQuestionLibrary();
    }
    takeArrivedFiles();
    SettingsStore::instance().open(_settingsFolder);
    applyKeptVolumes(SettingsStore::instance().settings());

    director->setDisplayStats(false);
    director->setAnimationInterval(1.0 / 45);

    director->runWithScene(sceneWith(HelloWorld::create()));
    return true;
}

void AppDelegate::playWith(std::vector<std::unique_ptr<QuizEntry>> questions) {
    _bank = std::move(questions);
}

void AppDelegate::applicationDidEnterBackground() {
    Director::getInstance()->stopAnimation();
}

void AppDelegate::applicationWillEnterForeground() {
    Director::getInstance()->startAnimation();
}

#include "state/GameFiles.h"

#include "cocos2d.h"
#include "state/AudioPreload.h"
#include "state/GameState.h"

USING_NS_CC;

namespace {

struct Sheet {
    const char* frames;
    const char* texture;
};

constexpr Sheet kWholeSheet{"PicLib.plist", "PicLib.picture"};
// The title's pictures, which the browser build moves out of the whole sheet.
constexpr Sheet kTitleSheet{"PicLibTitle.plist", "PicLibTitle.picture"};

bool present(const Sheet& sheet) {
    FileUtils* files = FileUtils::getInstance();
    return files->isFileExist(sheet.frames) && files->isFileExist(sheet.texture);
}

}  // namespace

std::string missingSheetFile() {
    const Sheet& first = FileArrival::complete() ? kWholeSheet : kTitleSheet;
    FileUtils* files = FileUtils::getInstance();
    for (const char* name : {first.frames, first.texture}) {
        if (!files->isFileExist(name)) {
            return name;
        }
    }
    return "";
}

bool takeArrivedFiles() {
    if (GameState::filesTaken) {
        return true;
    }
    // Frames already cached keep their first picture: the title's part goes first.
    if (present(kTitleSheet)) {
        GameState::frameCache->addSpriteFramesWithFile(kTitleSheet.frames, kTitleSheet.texture);
    }
    if (!FileArrival::complete()) {
        return false;
    }
    GameState::frameCache->addSpriteFramesWithFile(kWholeSheet.frames, kWholeSheet.texture);
    preloadAudio();
    GameState::filesTaken = true;
    return true;
}

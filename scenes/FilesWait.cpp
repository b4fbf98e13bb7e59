/*
 * Holds a screen back until the downloaded files are in. afterFilesArrive runs its continuation at
 * once when takeArrivedFiles reports them loaded. Otherwise it puts a tagged loading mark on the
 * screen and polls every frame, refreshing the mark's sizes, until they arrive.
 */
#include "scenes/FilesWait.h"

#include <cstdio>
#include <string>

#include "state/GameFiles.h"
#include "state/TextConvert.h"
#include "state/TextFace.h"

USING_NS_CC;

namespace {

constexpr float kMarkFontSize = 26;
constexpr float kMarkHeightShare = 0.12f;
constexpr int kMarkZOrder = 10;
const char* const kWaitKey = "files-wait";

// "正在加载…… 2.1 / 6.2 MB" once the size is known.
std::string markText() {
    std::string text = ansiToUtf8("正在加载……");
    const auto expected = FileArrival::expectedBytes();
    // Before any size is known (zero), only the words show; sizes are bytes over 1e6, so 2,100,000
    // of 6,200,000 bytes read 2.1 / 6.2 MB.
    if (expected > 0) {
        char sizes[64];
        std::snprintf(sizes, sizeof sizes, " %.1f / %.1f MB",
                      static_cast<double>(FileArrival::arrivedBytes()) / 1e6,
                      static_cast<double>(expected) / 1e6);
        text += sizes;
    }
    return text;
}

}  // namespace

void afterFilesArrive(Node* screen, const std::function<void()>& then) {
    // The mark's tag doubles as the waiting flag: while the mark is on the screen, a poll is
    // already scheduled.
    if (screen->getChildByTag(kLoadingMarkTag)) {
        return;
    }
    if (takeArrivedFiles()) {
        then();
        return;
    }
    const Size visible = Director::getInstance()->getVisibleSize();
    Label* mark = Label::createWithSystemFont(markText(), kTextFace, kMarkFontSize);
    mark->setPosition(visible.width / 2, visible.height * kMarkHeightShare);
    mark->setTag(kLoadingMarkTag);
    screen->addChild(mark, kMarkZOrder);
    // The key names the poll so that it can unschedule itself; given no interval, it runs every
    // frame.
    screen->schedule(
        [screen, mark, then](float) {
            if (!takeArrivedFiles()) {
                mark->setString(markText());
                return;
            }
            // The unschedule frees this call-back: what it needs is copied out first.
            const std::function<void()> next = then;
            Node* waiting = screen;
            // Removing the mark first clears the waiting flag, so then may begin another wait on
            // this screen.
            mark->removeFromParent();
            waiting->unschedule(kWaitKey);
            next();
        },
        kWaitKey);
}

#include <emscripten.h>

#include <cstdlib>
#include <string>

#include "base/EventKeyboard.h"
#include "platform/GLView.h"
#include "platform/Page.h"

namespace cocos2d {

namespace {

// Each call is a no-op where the page has no bridge object (a page of someone else's making).
// clang-format off
EM_JS(void, pageCall, (const char* name), {
    const page = Module["gasroomPage"];
    const call = UTF8ToString(name);
    if (page && page[call]) page[call]();
});

EM_JS(void, pageShowTextInput, (int on), {
    const page = Module["gasroomPage"];
    if (page && page.showTextInput) page.showTextInput(on !== 0);
});

EM_JS(void, pagePlaceTextInput, (int x, int y, int width, int height), {
    const page = Module["gasroomPage"];
    if (page && page.placeTextInput) page.placeTextInput(x, y, width, height);
});

EM_JS(void, pageOfferTextInput, (int x, int y, int width, int height), {
    const page = Module["gasroomPage"];
    if (page && page.offerTextInput) page.offerTextInput(x, y, width, height);
});

// The typed text since the last call as a malloc'd UTF-8 string, or null when there is none.
EM_JS(char*, pageTakeTypedText, (), {
    const page = Module["gasroomPage"];
    const text = page && page.takeTypedText ? page.takeTypedText() : "";
    if (!text) return 0;
    const size = lengthBytesUTF8(text) + 1;
    const copy = _malloc(size);
    stringToUTF8(text, copy, size);
    return copy;
});

// The input method's composition as a malloc'd UTF-8 string when it changed since the last call
// (empty once it ends), else null.
EM_JS(char*, pageTakeComposition, (), {
    const page = Module["gasroomPage"];
    const text = page && page.takeComposition ? page.takeComposition() : null;
    if (text === null) return 0;
    const size = lengthBytesUTF8(text) + 1;
    const copy = _malloc(size);
    stringToUTF8(text, copy, size);
    return copy;
});
// clang-format on

void press(GLView& view, EventKeyboard::KeyCode key) {
    view.handleKey(key, true);
    view.handleKey(key, false);
}

// Committed text, and the field's erase and enter presses as those keys.
void deliverText(GLView& view) {
    char* typed = pageTakeTypedText();
    if (!typed) {
        return;
    }
    // The page writes an erase as "\b" and an enter as "\n" between runs of text.
    std::string run;
    for (const char* c = typed; *c; ++c) {
        if (*c != '\b' && *c != '\n') {
            run += *c;
            continue;
        }
        if (!run.empty()) {
            view.handleTextInput(run);
            run.clear();
        }
        press(view, *c == '\b' ? EventKeyboard::KeyCode::KEY_BACKSPACE
                               : EventKeyboard::KeyCode::KEY_ENTER);
    }
    if (!run.empty()) {
        view.handleTextInput(run);
    }
    std::free(typed);
}

}  // namespace

void Page::gameStarted() {
    pageCall("gameStarted");
}

void Page::gameEnded() {
    pageCall("gameEnded");
}

void Page::gameFailed() {
    pageCall("gameFailed");
}

void Page::setTextInput(bool on) {
    pageShowTextInput(on ? 1 : 0);
}

void Page::setTextInputRect(int x, int y, int width, int height) {
    pagePlaceTextInput(x, y, width, height);
}

void Page::offerTextInput(int x, int y, int width, int height) {
    pageOfferTextInput(x, y, width, height);
}

void Page::deliverTypedText(GLView& view) {
    deliverText(view);
    if (char* composition = pageTakeComposition()) {
        view.handleTextEditing(composition);
        std::free(composition);
    }
}

}  // namespace cocos2d

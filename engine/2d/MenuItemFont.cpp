/*
 * Text menu items whose Label is built from a process-wide font name and size; changing those
 * defaults affects only items created afterwards.
 */
#include "2d/MenuItemFont.h"

#include "2d/Label.h"
#include "base/Log.h"

namespace cocos2d {

namespace {
int s_fontSize = 32;

// A function-local static is built on first use, so the default name exists even when it is read
// during static initialisation elsewhere.
std::string& defaultFontName() {
    static std::string name = "Marker Felt";
    return name;
}
}  // namespace

MenuItemFont* MenuItemFont::create(const std::string& text, const ccMenuCallback& callback) {
    auto* item = new MenuItemFont();
    if (item->initWithString(text, callback)) {
        item->autorelease();
        return item;
    }
    delete item;
    return nullptr;
}

MenuItemFont* MenuItemFont::create(const std::string& text) {
    return create(text, ccMenuCallback());
}

void MenuItemFont::setFontSize(int size) {
    s_fontSize = size;
}

int MenuItemFont::getFontSize() {
    return s_fontSize;
}

void MenuItemFont::setFontName(const std::string& name) {
    defaultFontName() = name;
}

const std::string& MenuItemFont::getFontName() {
    return defaultFontName();
}

bool MenuItemFont::initWithString(const std::string& text, const ccMenuCallback& callback) {
    if (text.empty()) {
        // A missing text is bad data, not a misuse: no item, in every build.
        static bool logged = false;
        // The flag limits the log to the first empty text in the process.
        if (!logged) {
            log("MenuItemFont: an empty text gives no item");
            logged = true;
        }
        // Returning false makes create delete the item and return null.
        return false;
    }
    Label* label =
        Label::createWithSystemFont(text, defaultFontName(), static_cast<float>(s_fontSize));
    return initWithLabel(label, callback);
}

}  // namespace cocos2d

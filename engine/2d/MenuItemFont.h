// A text menu item in a system font. Its font name and size come from process-wide defaults
// read when the item is created ("Marker Felt", 32). Leaves out the per-item font setters.
#pragma once

#include <string>

#include "2d/MenuItemLabel.h"

namespace cocos2d {

class MenuItemFont : public MenuItemLabel {
public:
    // text: UTF-8; an empty text gives no item (null, in every build; logged once a process).
    static MenuItemFont* create(const std::string& text, const ccMenuCallback& callback);
    static MenuItemFont* create(const std::string& text);

    // Defaults for items created afterwards; existing items keep theirs.
    static void setFontSize(int size);
    static int getFontSize();
    static void setFontName(const std::string& name);
    static const std::string& getFontName();

protected:
    MenuItemFont() = default;
    bool initWithString(const std::string& text, const ccMenuCallback& callback);
};

}  // namespace cocos2d

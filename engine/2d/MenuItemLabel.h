// A menu item showing a label (Label or LabelTTF): it zooms to 1.2 times while pressed and
// greys out while disabled. Leaves out nothing else of the original.
#pragma once

#include <string>

#include "2d/MenuItem.h"

namespace cocos2d {

class MenuItemLabel : public MenuItem {
public:
    // The label becomes the item's child, anchored at its bottom-left; the item takes its size.
    static MenuItemLabel* create(Node* label, const ccMenuCallback& callback);
    static MenuItemLabel* create(Node* label);

    // Replaces the label's text and takes its new size.
    void setString(const std::string& text);
    Node* getLabel() const { return _label; }
    void setLabel(Node* label);
    const Color3B& getDisabledColor() const { return _disabledColor; }
    void setDisabledColor(const Color3B& color) { _disabledColor = color; }

    void activate() override;
    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;
    void appendDumpFields(std::string& out) const override;

protected:
    MenuItemLabel() = default;
    bool initWithLabel(Node* label, const ccMenuCallback& callback);

private:
    Node* _label = nullptr;  // weak: a child
    Color3B _colorBackup = Color3B::WHITE;
    Color3B _disabledColor = Color3B(126, 126, 126);
    float _originalScale = 1;
};

}  // namespace cocos2d

// A menu item showing one of three images (normal, selected, disabled) as its state asks;
// its size is the normal image's. Leaves out nothing else of the original.
#pragma once

#include "2d/MenuItem.h"

namespace cocos2d {

class MenuItemSprite : public MenuItem {
public:
    // Images become children anchored at the item's bottom-left; selected and disabled may be
    // null.
    static MenuItemSprite* create(Node* normalImage, Node* selectedImage,
                                  Node* disabledImage = nullptr);
    static MenuItemSprite* create(Node* normalImage, Node* selectedImage,
                                  const ccMenuCallback& callback);
    static MenuItemSprite* create(Node* normalImage, Node* selectedImage, Node* disabledImage,
                                  const ccMenuCallback& callback);

    // A null normal image is ignored (the size could not follow); a null selected or disabled
    // image removes the current one.
    void setNormalImage(Node* image);
    void setSelectedImage(Node* image);
    void setDisabledImage(Node* image);
    Node* getNormalImage() const { return _normalImage; }
    Node* getSelectedImage() const { return _selectedImage; }
    Node* getDisabledImage() const { return _disabledImage; }

    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;
    // frame="NAME": the frame of the image shown now.
    void appendDumpFields(std::string& out) const override;

protected:
    MenuItemSprite() = default;
    bool initWithNormalSprite(Node* normalImage, Node* selectedImage, Node* disabledImage,
                              const ccMenuCallback& callback);

private:
    void replaceImage(Node*& slot, Node* image, int tag);
    void updateImagesVisibility();

    Node* _normalImage = nullptr;    // weak: a child
    Node* _selectedImage = nullptr;  // weak: a child
    Node* _disabledImage = nullptr;  // weak: a child
};

}  // namespace cocos2d

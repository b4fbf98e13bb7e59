// Pictures of the sprite sheet, as every screen puts them up.
#pragma once

#include <string>

#include "cocos2d.h"

// The frame of the sheet with this name; null when the sheet has none.
cocos2d::SpriteFrame* sheetFrame(const std::string& name);
// A sprite showing the frame; null when the sheet has no such frame.
cocos2d::Sprite* sheetPicture(const std::string& name);
// The picture centred on the view, added to the parent; a frame missing from the sheet adds
// nothing and gives null.
cocos2d::Sprite* addPictureAtCentre(cocos2d::Node* parent, const std::string& name);
// The picture anchored at its bottom-left corner, tagged and added to the parent; a frame
// missing from the sheet adds nothing and gives null.
cocos2d::Sprite* addPictureAtCorner(cocos2d::Node* parent, const std::string& name,
                                    const cocos2d::Vec2& corner, int tag);

// Temporary nodes of the screens: a message that runs its steps (delays, fades) and then leaves
// the screen through Screen::removeSender.
#pragma once

#include <string>

#include "cocos2d.h"
#include "scenes/Screen.h"

// The steps, then the node running them handed to the screen's removeSender. The screen is the
// call's target (and held until the action ends), the node its argument.
cocos2d::Sequence* thenRemoved(Screen* screen, cocos2d::FiniteTimeAction* steps);

// A system-font label of the UTF-8 text at the centre of the view, in a box of the size given
// (zero: as wide and high as the text), aligned at the top.
cocos2d::Label* centredLabel(const std::string& text, const std::string& font, float fontSize,
                             const cocos2d::Size& box = cocos2d::Size::ZERO,
                             cocos2d::TextHAlignment alignment = cocos2d::TextHAlignment::LEFT);

// Adds the message to the screen; it runs the steps and then goes.
void showTimedMessage(Screen* screen, cocos2d::Node* message, cocos2d::FiniteTimeAction* steps);

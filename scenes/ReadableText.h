// Texts drawn straight over the screens' pictures (the countdown, and messages over bright sky,
// gas or the keyhole's art): a dark ring around the letters keeps them readable on any of them.
#pragma once

#include "cocos2d.h"

// Gives the label the dark outline; its colour, size and box stay as they are.
void outlineOverPicture(cocos2d::Label* label);

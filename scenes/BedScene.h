// The bed close-up: resting trades seconds of the countdown for sleep through a dialog with a
// slider, and the pillow and quilt can be taken away; under the pillow lies a note, once a game.
#pragma once

#include "cocos2d.h"
#include "extensions/cocos-ext.h"
#include "scenes/BaseScene.h"

constexpr int kRestItemTag = 12;
constexpr int kBedExitItemTag = 13;
constexpr int kRestSliderTag = 20;
constexpr int kRestOkItemTag = 30;
constexpr int kRestCancelItemTag = 31;
constexpr int kRestPromptTag = 49;
constexpr int kRestDialogTag = 50;
constexpr int kNoteTag = 61;
constexpr int kPillowTag = 62;
constexpr int kQuiltTag = 63;

class BedScene : public BaseScene {
public:
    CREATE_FUNC(BedScene);

    bool init() override;
    // Rest (12) opens a dialog; exit (13) goes to a new room; OK (30) spends the earliest open
    // dialog's slider value and closes it, Cancel (31) only closes it; the note (61) goes into
    // the bag; the pillow (62) uncovers the note while it is in the bed; the quilt (63) goes.
    // Other tags do nothing.
    void menuCallback(cocos2d::Ref* sender);
    // The slider moved: its dialog's prompt shows the seconds it would spend.
    void sliderValueChanged(cocos2d::Ref* sender, cocos2d::extension::Control::EventType event);

private:
    void openRestDialog();
    void takeNote(cocos2d::Node* note);
};

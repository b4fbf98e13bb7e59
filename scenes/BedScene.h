// The bed close-up: resting trades seconds of the countdown for sleep through a dialog with a
// slider, and the pillow and quilt can be taken away; under the pillow lies a note, once a game.
#pragma once

#include "cocos2d.h"
#include "extensions/cocos-ext.h"
#include "scenes/BaseScene.h"

class BedScene : public BaseScene {
public:
    static constexpr int kRestItemTag = 12;
    static constexpr int kBedExitItemTag = 13;
    static constexpr int kRestSliderTag = 20;
    static constexpr int kRestOkItemTag = 30;
    static constexpr int kRestCancelItemTag = 31;
    static constexpr int kRestPromptTag = 49;
    static constexpr int kRestDialogTag = 50;
    static constexpr int kNoteTag = 61;
    static constexpr int kPillowTag = 62;
    static constexpr int kQuiltTag = 63;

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

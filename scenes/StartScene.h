// The name entry between the title and the narration: a name plate the player may type into
// and a big red start button that spills a blood burst and opens the narration a second later.
// The typed name is only shown, never kept. No clock runs here.
#pragma once

#include "cocos2d.h"
#include "scenes/Screen.h"

class StartScene : public Screen {
public:
    static constexpr int kNameEditBoxTag = 2;
    static constexpr int kStartMenuTag = 1;
    static constexpr int kStartItemTag = 1050;

    CREATE_FUNC(StartScene);

    bool init() override;
    // Blood sound and burst, then the narration after 1 s; a second press adds sound and burst
    // but does not restart the wait.
    void onStart(cocos2d::Ref* sender);
    void goToStory(float dt);
};

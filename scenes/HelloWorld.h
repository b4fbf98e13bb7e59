// The title screen: the title picture, a credit line and the title music, a close button and a
// start button that spills a blood burst and opens the name entry two seconds later.
#pragma once

#include "cocos2d.h"
#include "scenes/Screen.h"

class HelloWorld : public Screen {
public:
    static constexpr int kTitleMenuTag = 1;
    static constexpr int kStartItemTag = 1050;

    CREATE_FUNC(HelloWorld);

    bool init() override;
    // Ends the program.
    void onClose(cocos2d::Ref* sender);
    // Blood sound and burst, then the name entry after 2 s; a second press adds sound and burst
    // but does not restart the wait.
    void onStart(cocos2d::Ref* sender);
    void goToNameEntry(float dt);
};

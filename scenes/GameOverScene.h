// The death screen: the room fills with gas under a thickening green veil, the death cry sounds
// part-way, and once the veil is thick a message offers a new game or the end of the program.
// No clock runs here.
#pragma once

#include <cstdint>

#include "cocos2d.h"
#include "scenes/Screen.h"

class GameOverScene : public Screen {
public:
    static constexpr int kGasLayerTag = 2;
    static constexpr int kRestartItemTag = 10;
    static constexpr int kQuitItemTag = 11;

    CREATE_FUNC(GameOverScene);

    bool init() override;
    // One step of the gas, every 0.2 s: the veil thickens by 4 up to 201; the death cry plays
    // once past 150; at 201 the message and the two items appear and the steps end.
    void updateGas(float dt);
    // Restart (tag 10) or quit (tag 11); other tags do nothing.
    void menuCallback(cocos2d::Ref* sender);

private:
    // The veil's opacity and the step counter: 5, then 4 more each step, 201 at the end.
    int32_t gasLevel = 5;
    bool deathSoundPlayed = false;
};

/*
 * Plays the named effect through the shared audio engine at pitch 1, pan 0 and gain 1.
 */
#include "scenes/SoundEffect.h"

#include "SimpleAudioEngine.h"

void playSoundEffect(const std::string& file, bool loop) {
    CocosDenshion::SimpleAudioEngine::getInstance()->playEffect(file.c_str(), loop, 1.0f, 0.0f,
                                                                1.0f);
}

/*
 * Warms the shared audio engine's cache with the listed music and effects, building the voice file
 * names the same way the narration plays them.
 */
#include "state/AudioPreload.h"

#include <string>

#include "SimpleAudioEngine.h"

namespace {
constexpr int kVoiceLines = 7;
}  // namespace

void preloadAudio() {
    CocosDenshion::SimpleAudioEngine* audio = CocosDenshion::SimpleAudioEngine::getInstance();
    audio->preloadBackgroundMusic("sound/startBG.wav");
    for (int line = 1; line <= kVoiceLines; ++line) {
        const std::string voice = "sound/voice/duihua_" + std::to_string(line) + ".mp3";
        audio->preloadEffect(voice.c_str());
    }
    audio->preloadBackgroundMusic("sound/gas.wav");
    audio->preloadEffect("sound/gas_open.wav");
}

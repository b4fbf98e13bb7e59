// Music and sound effects on SDL2_mixer, opened on first use. Volumes are real (0 to 1), effects
// overlap on free channels, and every call works silently without an audio device. Pitch, pan
// and gain are accepted and ignored; there is no per-effect pause or resume. Leaves out rewinding
// the music (rewindBackgroundMusic).
#pragma once

#include <memory>
#include <string>

namespace CocosDenshion {

class SimpleAudioEngine {
public:
    static SimpleAudioEngine* getInstance();
    // Stops everything, frees every sound and closes the device; the next getInstance() starts
    // anew.
    static void end();

    // Loads (and keeps) the music so that playing it later does not wait on the disk.
    void preloadBackgroundMusic(const char* filePath);
    // Stops the current music and plays this one from its start, looping forever or once.
    void playBackgroundMusic(const char* filePath, bool loop = false);
    // release: also frees the music's data.
    void stopBackgroundMusic(bool releaseData = false);
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    // True while music plays (false when paused, stopped or finished, or without a device).
    bool isBackgroundMusicPlaying();

    float getBackgroundMusicVolume();
    // 0 to 1 (clamped); applies at once to the playing music and to what plays later.
    void setBackgroundMusicVolume(float volume);
    float getEffectsVolume();
    void setEffectsVolume(float volume);

    // Plays from the start on a free channel; a replay of the same file cuts its earlier
    // playback. Returns the effect's id (one per file), also when the file cannot be played.
    unsigned int playEffect(const char* filePath, bool loop = false, float pitch = 1.0f,
                            float pan = 0.0f, float gain = 1.0f);
    void stopEffect(unsigned int soundId);
    void pauseAllEffects();
    void resumeAllEffects();
    void stopAllEffects();
    void preloadEffect(const char* filePath);
    void unloadEffect(const char* filePath);

    ~SimpleAudioEngine();

private:
    SimpleAudioEngine();
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

}  // namespace CocosDenshion

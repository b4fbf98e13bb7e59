/*
 * Plays music and effects through SDL_mixer behind a singleton whose Impl holds all state. Both
 * loaders go through Impl::device, which opens the audio device once, on first use, and remembers
 * a failure. Without a device, calls return early or skip the mixer. Loaded music and chunks are
 * cached under the file name the game passes, with soundPath choosing the file actually read. Each
 * effect id is a hash of its file name, and playbacks records which channel and chunk it last
 * used, so stopping or replaying an id touches only a channel still playing that same chunk.
 */
#include "audio/SimpleAudioEngine.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <unordered_map>
#include <unordered_set>

#include "base/Log.h"
#include "base/Trace.h"
#include "platform/FileUtils.h"

namespace CocosDenshion {

namespace {

SimpleAudioEngine* g_instance = nullptr;

// %g prints the shortest form, so a volume of 0.5 gives "audio music-volume 0.5".
std::string formatVolume(const char* kind, float volume) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "audio %s %g", kind, static_cast<double>(volume));
    return buffer;
}

std::string safe(const char* filePath) {
    // A null path becomes the empty string, which both loaders treat as nothing to load.
    return filePath ? filePath : "";
}

int mixerVolume(float volume) {
    // Rounds to the nearest mixer step: 0.5 gives 0.5 * 128 + 0.5 = 64.5, truncated to 64.
    return static_cast<int>(volume * MIX_MAX_VOLUME + 0.5f);
}

// The game's sounds are all 16-bit mono at 22.05 kHz: a device of that kind plays them as
// decoded, where a 44.1 kHz stereo one would resample and quadruple every preloaded effect.
// 1024 frames at this rate keep the latency of 2048 at 44.1 kHz.
constexpr int kDeviceRate = 22050;
constexpr int kDeviceChannels = 1;
constexpr int kDeviceFrames = 1024;

// Where the sound is read from. The browser build carries its WAV sounds as Ogg Vorbis of the same
// stem (a fifth of the download); the game names them as the desktop ships them.
std::string soundPath(const std::string& file) {
    // The .ogg is used only when the name ends in .wav with a stem before it, the .wav is missing
    // and the .ogg exists. For example, "hit.wav" becomes "hit.ogg". Otherwise the name is
    // resolved unchanged.
    cocos2d::FileUtils* files = cocos2d::FileUtils::getInstance();
    const std::string wav = ".wav";
    if (file.size() > wav.size() && file.compare(file.size() - wav.size(), wav.size(), wav) == 0 &&
        !files->isFileExist(file)) {
        const std::string ogg = file.substr(0, file.size() - wav.size()) + ".ogg";
        if (files->isFileExist(ogg)) {
            return files->fullPathForFilename(ogg);
        }
    }
    return files->fullPathForFilename(file);
}

}  // namespace

struct SimpleAudioEngine::Impl {
    using ChunkPtr = std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)>;
    using MusicPtr = std::unique_ptr<Mix_Music, void (*)(Mix_Music*)>;

    // deviceTried stops a failed open from being retried on every call.
    bool deviceTried = false;
    bool deviceOpen = false;
    float musicVolume = 1.0f;
    float effectsVolume = 1.0f;
    std::unordered_map<std::string, MusicPtr> music;
    std::string currentMusic;
    std::unordered_map<std::string, ChunkPtr> chunks;
    // Where each effect id last played; the channel may since have been given to another sound.
    struct Playback {
        int channel;
        Mix_Chunk* chunk;  // weak: owned by chunks
    };
    // Keyed by effect id, and there is one id per file name, so each file has at most one tracked
    // playback.
    std::unordered_map<unsigned int, Playback> playbacks;
    // Files whose load failure has already been logged, so each file is logged once.
    std::unordered_set<std::string> reportedFailures;

    // Playback halts before the caches free chunks and music the mixer may still be reading. The
    // device closes only after they are freed.
    ~Impl() {
        if (deviceOpen) {
            Mix_HaltMusic();
            Mix_HaltChannel(-1);
        }
        music.clear();
        chunks.clear();
        if (deviceOpen) {
            Mix_CloseAudio();
            Mix_Quit();
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        }
    }

    bool device() {
        if (deviceTried) {
            return deviceOpen;
        }
        deviceTried = true;
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            cocos2d::log("audio: no audio device: %s", SDL_GetError());
            return false;
        }
        // On failure the audio subsystem is shut again and deviceOpen stays false. Since
        // deviceTried is already set, the engine stays silent from then on.
        if (Mix_OpenAudio(kDeviceRate, MIX_DEFAULT_FORMAT, kDeviceChannels, kDeviceFrames) != 0) {
            cocos2d::log("audio: no audio device: %s", Mix_GetError());
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return false;
        }
        deviceOpen = true;
        // Volumes set before the device opened take effect now.
        Mix_VolumeMusic(mixerVolume(musicVolume));
        Mix_Volume(-1, mixerVolume(effectsVolume));
        return true;
    }

    void reportFailure(const std::string& file, const char* reason) {
        if (reportedFailures.insert(file).second) {
            cocos2d::log("audio: cannot load %s: %s", file.c_str(), reason);
        }
    }

    Mix_Music* loadMusic(const std::string& file) {
        // Music is cached under the name as given, not under the resolved path.
        if (!device() || file.empty()) {
            return nullptr;
        }
        auto it = music.find(file);
        if (it != music.end()) {
            return it->second.get();
        }
        const std::string path = soundPath(file);
        // The deleter is Mix_FreeMusic, so erasing a map entry frees the music.
        MusicPtr loaded(Mix_LoadMUS(path.c_str()), &Mix_FreeMusic);
        if (!loaded) {
            // Failures are not cached, so each later call reads the disk again, but only the first
            // failure per file is logged.
            reportFailure(file, Mix_GetError());
            return nullptr;
        }
        return music.emplace(file, std::move(loaded)).first->second.get();
    }

    Mix_Chunk* loadChunk(const std::string& file) {
        if (!device() || file.empty()) {
            return nullptr;
        }
        auto it = chunks.find(file);
        if (it != chunks.end()) {
            return it->second.get();
        }
        const std::string path = soundPath(file);
        ChunkPtr loaded(Mix_LoadWAV(path.c_str()), &Mix_FreeChunk);
        if (!loaded) {
            reportFailure(file, Mix_GetError());
            return nullptr;
        }
        return chunks.emplace(file, std::move(loaded)).first->second.get();
    }

    // The channel still playing this effect, or -1.
    int channelOf(unsigned int id) const {
        auto it = playbacks.find(id);
        if (!deviceOpen || it == playbacks.end()) {
            return -1;
        }
        const Playback& p = it->second;
        // A channel counts only while it plays and plays this chunk. A channel since reused for
        // another sound gives -1, so a stop never cuts a different effect.
        return Mix_Playing(p.channel) && Mix_GetChunk(p.channel) == p.chunk ? p.channel : -1;
    }

    void halt(unsigned int id) {
        int channel = channelOf(id);
        if (channel >= 0) {
            Mix_HaltChannel(channel);
        }
        // The record is dropped even when nothing was halted.
        playbacks.erase(id);
    }

    int freeChannel() {
        // -1 queries the current channel count without changing it.
        int count = Mix_AllocateChannels(-1);
        for (int c = 0; c < count; ++c) {
            if (!Mix_Playing(c)) {
                return c;
            }
        }
        // Every channel is busy: more channels, so that effects overlap instead of cutting.
        Mix_AllocateChannels(std::max(8, count * 2));
        // Sets the effects volume on every channel, the newly allocated ones included.
        Mix_Volume(-1, mixerVolume(effectsVolume));
        return count;
    }
};

SimpleAudioEngine* SimpleAudioEngine::getInstance() {
    if (g_instance == nullptr) {
        // Created on first call; end deletes it.
        g_instance = new SimpleAudioEngine();
    }
    return g_instance;
}

void SimpleAudioEngine::end() {
    // Deleting runs Impl's destructor, which halts playback, frees every sound and closes the
    // device.
    delete g_instance;
    g_instance = nullptr;
}

SimpleAudioEngine::SimpleAudioEngine() : _impl(new Impl()) {}

SimpleAudioEngine::~SimpleAudioEngine() = default;

void SimpleAudioEngine::preloadBackgroundMusic(const char* filePath) {
    cocos2d::trace::emit("audio preload-music " + safe(filePath));
    _impl->loadMusic(safe(filePath));
}

void SimpleAudioEngine::playBackgroundMusic(const char* filePath, bool loop) {
    const std::string file = safe(filePath);
    cocos2d::trace::emit("audio music " + file + (loop ? " loop=1" : " loop=0"));
    // Halted before loading, so the old music stops even when the new file fails.
    if (_impl->deviceOpen) {
        Mix_HaltMusic();
    }
    // Cleared first so that a failed load leaves no current music for stopBackgroundMusic to
    // release.
    _impl->currentMusic.clear();
    Mix_Music* music = _impl->loadMusic(file);
    if (music == nullptr) {
        return;
    }
    _impl->currentMusic = file;
    Mix_VolumeMusic(mixerVolume(_impl->musicVolume));
    // -1 loops forever and 1 plays once.
    if (Mix_PlayMusic(music, loop ? -1 : 1) != 0) {
        _impl->reportFailure(file, Mix_GetError());
    }
}

void SimpleAudioEngine::stopBackgroundMusic(bool releaseData) {
    cocos2d::trace::emit("audio music-stop");
    if (!_impl->deviceOpen) {
        return;
    }
    Mix_HaltMusic();
    // Frees only the music last started; other preloaded music stays cached.
    if (releaseData && !_impl->currentMusic.empty()) {
        _impl->music.erase(_impl->currentMusic);
        _impl->currentMusic.clear();
    }
}

void SimpleAudioEngine::pauseBackgroundMusic() {
    cocos2d::trace::emit("audio music-pause");
    if (_impl->deviceOpen) {
        Mix_PauseMusic();
    }
}

void SimpleAudioEngine::resumeBackgroundMusic() {
    cocos2d::trace::emit("audio music-resume");
    if (_impl->deviceOpen) {
        Mix_ResumeMusic();
    }
}

bool SimpleAudioEngine::isBackgroundMusicPlaying() {
    // Mix_PlayingMusic still reports paused music as playing, hence the separate pause check.
    return _impl->deviceOpen && Mix_PlayingMusic() && !Mix_PausedMusic();
}

float SimpleAudioEngine::getBackgroundMusicVolume() {
    return _impl->musicVolume;
}

void SimpleAudioEngine::setBackgroundMusicVolume(float volume) {
    // Stored even without a device, so device() applies it when the device opens. The trace shows
    // the clamped value.
    _impl->musicVolume = std::clamp(volume, 0.0f, 1.0f);
    cocos2d::trace::emit(formatVolume("music-volume", _impl->musicVolume));
    if (_impl->deviceOpen) {
        Mix_VolumeMusic(mixerVolume(_impl->musicVolume));
    }
}

float SimpleAudioEngine::getEffectsVolume() {
    return _impl->effectsVolume;
}

void SimpleAudioEngine::setEffectsVolume(float volume) {
    _impl->effectsVolume = std::clamp(volume, 0.0f, 1.0f);
    cocos2d::trace::emit(formatVolume("effects-volume", _impl->effectsVolume));
    if (_impl->deviceOpen) {
        Mix_Volume(-1, mixerVolume(_impl->effectsVolume));
    }
}

unsigned int SimpleAudioEngine::playEffect(const char* filePath, bool loop, float, float, float) {
    const std::string file = safe(filePath);
    cocos2d::trace::emit("audio effect " + file + (loop ? " loop=1" : " loop=0"));
    const auto id = static_cast<unsigned int>(std::hash<std::string>()(file));
    Mix_Chunk* chunk = _impl->loadChunk(file);
    if (chunk == nullptr) {
        // An unplayable file still returns its id. Stopping that id later finds no playback and
        // does nothing.
        return id;
    }
    // A replay of the same file halts and reuses its own channel, so the effect restarts rather
    // than stacking.
    int channel = _impl->channelOf(id);
    if (channel >= 0) {
        Mix_HaltChannel(channel);
    } else {
        channel = _impl->freeChannel();
    }
    // This channel's volume is set explicitly before playing.
    Mix_Volume(channel, mixerVolume(_impl->effectsVolume));
    // -1 repeats forever and 0 plays once. The channel SDL_mixer reports replaces the requested
    // one, and -1 leaves the id untracked.
    channel = Mix_PlayChannel(channel, chunk, loop ? -1 : 0);
    if (channel >= 0) {
        _impl->playbacks[id] = Impl::Playback{channel, chunk};
    }
    return id;
}

void SimpleAudioEngine::stopEffect(unsigned int soundId) {
    _impl->halt(soundId);
}

void SimpleAudioEngine::pauseAllEffects() {
    if (_impl->deviceOpen) {
        Mix_Pause(-1);
    }
}

void SimpleAudioEngine::resumeAllEffects() {
    if (_impl->deviceOpen) {
        Mix_Resume(-1);
    }
}

void SimpleAudioEngine::stopAllEffects() {
    cocos2d::trace::emit("audio stop-effects");
    if (_impl->deviceOpen) {
        Mix_HaltChannel(-1);
    }
    // All tracking is dropped, since every channel has been halted.
    _impl->playbacks.clear();
}

void SimpleAudioEngine::preloadEffect(const char* filePath) {
    cocos2d::trace::emit("audio preload-effect " + safe(filePath));
    _impl->loadChunk(safe(filePath));
}

void SimpleAudioEngine::unloadEffect(const char* filePath) {
    const std::string file = safe(filePath);
    // Only loaded chunks are considered, so an unknown file returns without touching playback.
    auto it = _impl->chunks.find(file);
    if (it == _impl->chunks.end()) {
        return;
    }
    const auto id = static_cast<unsigned int>(std::hash<std::string>()(file));
    _impl->halt(id);
    if (_impl->deviceOpen) {
        // A chunk may be playing on a channel we no longer track; it must stop before it is freed.
        int count = Mix_AllocateChannels(-1);
        // Scans every channel, because ids track only the last playback of each file.
        for (int c = 0; c < count; ++c) {
            if (Mix_GetChunk(c) == it->second.get()) {
                Mix_HaltChannel(c);
            }
        }
    }
    // Erasing frees the chunk through Mix_FreeChunk, once no channel plays it.
    _impl->chunks.erase(it);
}

}  // namespace CocosDenshion

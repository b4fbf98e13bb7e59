// The particle screens in a real window (run it on an X server, where SDL draws with its GL
// renderer): the game's own program (its delegate, its window, its run loop at 45 frames a
// second) next to a plain SDL program replaying the very triangles the game drew on that screen,
// each frame drawn the naive way into a window of the same size, at the same pace.
//   window_frames game|plain gameover|title
// gameover: the screen from 11 s in (smoke in full flow, the veil at its thickest, the menu up),
// measured for 10 s; title: the start button pressed after 1 s, measured for the 1.5 s of its
// blood burst. Prints "fps F cpu C frame M": frames a second, the CPU time of every thread but
// the sound mixer's (the GL rasteriser's threads included) as a share of one core, and that CPU
// time per frame in milliseconds.
#include <dirent.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "../BenchSupport.h"
#include "../FrameRecorder.h"
#include "SimpleAudioEngine.h"
#include "app/AppDelegate.h"
#include "cocos2d.h"
#include "scenes/GameOverScene.h"
#include "scenes/HelloWorld.h"
#include "scenes/SceneWith.h"
#include "state/GameState.h"

using namespace cocos2d;
using Clock = std::chrono::steady_clock;

namespace {

constexpr double kFrameRate = 45;

struct Stretches {
    double warmUp;   // seconds before the measured stretch
    double measure;  // seconds measured
};

Stretches stretchesOf(const std::string& name) {
    return name == "title" ? Stretches{1.0, 1.5} : Stretches{11.0, 10.0};
}

// Seconds of CPU of every thread of this process but SDL's audio thread.
double drawingCpuSeconds() {
    double ticks = 0;
    DIR* tasks = opendir("/proc/self/task");
    if (!tasks) {
        return 0;
    }
    while (dirent* entry = readdir(tasks)) {
        if (entry->d_name[0] == '.') {
            continue;
        }
        std::ifstream in(std::string("/proc/self/task/") + entry->d_name + "/stat");
        std::string line;
        std::getline(in, line);
        const size_t open = line.find('(');
        const size_t close = line.rfind(')');
        if (open == std::string::npos || close == std::string::npos) {
            continue;
        }
        if (line.compare(open + 1, 8, "SDLAudio") == 0) {
            continue;
        }
        // After the name: state, then fields 4.. ; utime and stime are fields 14 and 15.
        std::istringstream fields(line.substr(close + 2));
        std::string field;
        double utime = 0;
        double stime = 0;
        for (int i = 3; i <= 15 && fields >> field; ++i) {
            if (i == 14) {
                utime = std::stod(field);
            } else if (i == 15) {
                stime = std::stod(field);
            }
        }
        ticks += utime + stime;
    }
    closedir(tasks);
    return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

struct Stretch {
    Clock::time_point start;
    double cpu = 0;
    void begin() {
        start = Clock::now();
        cpu = drawingCpuSeconds();
    }
    void report(long frames) const {
        const double wall = std::chrono::duration<double>(Clock::now() - start).count();
        const double used = drawingCpuSeconds() - cpu;
        std::printf("fps %.1f cpu %.1f frame %.2f\n", frames / wall, 100 * used / wall,
                    1000 * used / frames);
        std::fflush(stdout);
    }
};

void pressStart() {
    Scene* scene = Director::getInstance()->getRunningScene();
    if (auto* title = scene ? dynamic_cast<HelloWorld*>(scene->getChildren().front()) : nullptr) {
        title->onStart(nullptr);
    }
}

// --- the game

class MeasuredGame : public AppDelegate {
public:
    MeasuredGame(bool gameOver, Stretches screen) : _gameOver(gameOver), _screen(screen) {}

    bool applicationDidFinishLaunching() override {
        if (!AppDelegate::applicationDidFinishLaunching()) {
            return false;
        }
        Director* director = Director::getInstance();
        if (_gameOver) {
            director->replaceScene(sceneWith(GameOverScene::create()));
        }
        _launched = Clock::now();
        director->getScheduler()->schedule([this](float) { tick(); }, this, 0,
                                           Scheduler::REPEAT_FOREVER, 0, false, "measure");
        return true;
    }

private:
    void tick() {
        Director* director = Director::getInstance();
        const double since = std::chrono::duration<double>(Clock::now() - _launched).count();
        if (!_measuring && since >= _screen.warmUp) {
            if (!_gameOver) {
                pressStart();
            }
            _measuring = true;
            _frames = director->getTotalFrames();
            _stretch.begin();
        } else if (_measuring &&
                   std::chrono::duration<double>(Clock::now() - _stretch.start).count() >=
                       _screen.measure) {
            _stretch.report(static_cast<long>(director->getTotalFrames() - _frames));
            director->getScheduler()->unschedule("measure", this);
            director->end();
        }
    }

    bool _gameOver;
    Stretches _screen;
    Clock::time_point _launched;
    bool _measuring = false;
    unsigned int _frames = 0;
    Stretch _stretch;
};

// --- the plain program

// The game's frames of the screen, recorded headless: the warm-up's last second, then the
// measured stretch.
void record(FrameRecorder& recorder, bool gameOver, Stretches screen) {
    Director* director = Director::getInstance();
    director->setOpenGLView(GLView::createHeadless(Size(480, 640)));
    director->setAnimationInterval(1.0 / kFrameRate);
    GameState::frameCache = SpriteFrameCache::getInstance();
    GameState::frameCache->addSpriteFramesWithFile("PicLib.plist", "PicLib.picture");
    director->runWithScene(gameOver ? sceneWith(GameOverScene::create())
                                    : sceneWith(HelloWorld::create()));
    const float frame = static_cast<float>(1 / kFrameRate);
    const int warmUp = static_cast<int>(screen.warmUp * kFrameRate);
    const int measured = static_cast<int>(screen.measure * kFrameRate);
    for (int i = 0; i < warmUp; ++i) {
        director->mainLoop(frame);
        if (i >= warmUp - static_cast<int>(kFrameRate)) {
            recorder.recordRunningScene();
        }
    }
    if (!gameOver) {
        pressStart();
    }
    for (int i = 0; i < measured; ++i) {
        director->mainLoop(frame);
        recorder.recordRunningScene();
    }
    // The view's renderer hands the textures' pixels back as it goes.
    Director::destroyInstance();
    CocosDenshion::SimpleAudioEngine::end();
}

int runPlain(bool gameOver, Stretches screen) {
    auto recorder = std::make_unique<FrameRecorder>(640);
    record(*recorder, gameOver, screen);
    SDL_Window* window = SDL_CreateWindow("plain", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          480, 640, SDL_WINDOW_SHOWN);
    SDL_Renderer* renderer =
        window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    if (!renderer) {
        std::fprintf(stderr, "window_frames: no window: %s\n", SDL_GetError());
        return 1;
    }
    {
        const PlainTextures textures(renderer, recorder->textures());
        const auto& frames = recorder->frames();
        const size_t warmUp = static_cast<size_t>(kFrameRate);
        const auto period = std::chrono::duration_cast<Clock::duration>(
            std::chrono::duration<double>(1 / kFrameRate));
        Stretch stretch;
        Clock::time_point next = Clock::now();
        for (size_t i = 0; i < frames.size();) {
            if (i == warmUp) {
                stretch.begin();
            }
            const Clock::time_point now = Clock::now();
            if (now < next) {
                SDL_WaitEventTimeout(
                    nullptr,
                    static_cast<int>(
                        std::chrono::duration_cast<std::chrono::milliseconds>(next - now).count()));
                continue;
            }
            next += period;
            if (next < now) {
                next = now + period;
            }
            textures.draw(renderer, frames[i]);
            SDL_Event event;
            while (SDL_PollEvent(&event)) {
            }
            ++i;
        }
        stretch.report(static_cast<long>(frames.size() - warmUp));
    }
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3 || (std::strcmp(argv[1], "game") != 0 && std::strcmp(argv[1], "plain") != 0) ||
        (std::strcmp(argv[2], "gameover") != 0 && std::strcmp(argv[2], "title") != 0)) {
        std::fprintf(stderr, "usage: window_frames game|plain gameover|title\n");
        return 2;
    }
    enterResources();
    const bool gameOver = std::strcmp(argv[2], "gameover") == 0;
    const Stretches screen = stretchesOf(argv[2]);
    if (std::strcmp(argv[1], "plain") == 0) {
        return runPlain(gameOver, screen);
    }
    MeasuredGame game(gameOver, screen);
    return Application::getInstance()->run();
}

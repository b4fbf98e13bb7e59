// The game's window on a real X server (Xvfb, started by run_under_xvfb.sh): the picture scaled
// whole into windows of several shapes, clicks landing on the view point drawn under them, full
// screen on F11 and Alt+Enter (refused on the bare server, granted under a window manager the
// test starts), and a larger window on a high-density display. The screen is read back from the
// server's frame buffer file; input goes through the server with xdotool.
#include <SDL.h>
#include <gtest/gtest.h>

#include <signal.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "cocos2d.h"

using namespace cocos2d;

namespace {

constexpr int kViewWidth = 480;
constexpr int kViewHeight = 640;
const Color4B kBackground(40, 40, 40, 255);
const Color4B kLine(255, 255, 255, 255);
const Color4B kTopLeft(0, 200, 0, 255);
const Color4B kBottomRight(0, 0, 220, 255);
constexpr int kLineX = 100;  // a one-pixel column of the view

struct Rgb {
    int r = -1, g = -1, b = -1;
};

// The X server's screen, as Xvfb keeps it in its frame buffer file (X window dump format).
class ScreenDump {
public:
    bool read(const std::string& path) {
        // In one read: a full-screen dump is several megabytes, read again and again.
        std::ifstream in(path, std::ios::binary | std::ios::ate);
        _bytes.resize(in ? static_cast<size_t>(in.tellg()) : 0);
        in.seekg(0);
        in.read(_bytes.data(), static_cast<std::streamsize>(_bytes.size()));
        _bytes.resize(static_cast<size_t>(in.gcount()));
        if (_bytes.size() < 100) {
            return false;
        }
        _headerSize = field(0);
        _width = field(4);
        _height = field(5);
        _littleEndian = field(7) == 0;
        _bitsPerPixel = field(11);
        _bytesPerLine = field(12);
        _colours = field(19);
        _dataStart = _headerSize + _colours * 12;
        return _bitsPerPixel == 32 &&
               _bytes.size() >= _dataStart + static_cast<size_t>(_bytesPerLine) * _height;
    }

    Rgb at(int x, int y) const {
        if (x < 0 || y < 0 || x >= static_cast<int>(_width) || y >= static_cast<int>(_height)) {
            return Rgb();
        }
        const size_t offset = _dataStart + static_cast<size_t>(y) * _bytesPerLine + x * 4u;
        uint32_t pixel = 0;
        for (int i = 0; i < 4; ++i) {
            const uint32_t byte = static_cast<unsigned char>(_bytes[offset + i]);
            pixel |= _littleEndian ? byte << (8 * i) : byte << (8 * (3 - i));
        }
        return Rgb{static_cast<int>(pixel >> 16 & 0xFF), static_cast<int>(pixel >> 8 & 0xFF),
                   static_cast<int>(pixel & 0xFF)};
    }

private:
    uint32_t field(int index) const {
        uint32_t value = 0;
        for (int i = 0; i < 4; ++i) {
            value = value << 8 | static_cast<unsigned char>(_bytes[index * 4 + i]);
        }
        return value;
    }

    std::vector<char> _bytes;
    uint32_t _headerSize = 0, _width = 0, _height = 0, _bitsPerPixel = 0, _bytesPerLine = 0;
    uint32_t _colours = 0;
    size_t _dataStart = 0;
    bool _littleEndian = true;
};

bool near(const Rgb& seen, const Color4B& wanted) {
    return std::abs(seen.r - wanted.r) <= 2 && std::abs(seen.g - wanted.g) <= 2 &&
           std::abs(seen.b - wanted.b) <= 2;
}

std::string describe(const Rgb& c) {
    return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) +
           ")";
}

void run(const std::string& command) {
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
}

class WindowTest : public ::testing::Test {
protected:
    // One window for the whole run, as in the game: SDL's video comes up once.
    static void SetUpTestSuite() {
        if (std::getenv("GASROOM_SCREEN_DUMP") == nullptr) {
            return;
        }
        s_view = GLView::createWithRect("gasroom window test", Rect(0, 0, kViewWidth, kViewHeight));
        if (s_view != nullptr) {
            s_view->retain();
            Director::getInstance()->setOpenGLView(s_view);
        }
    }

    static void TearDownTestSuite() {
        if (s_view != nullptr) {
            Director::destroyInstance();
            s_view->release();
            s_view = nullptr;
            AutoreleasePool::getInstance()->clear();
        }
    }

    void SetUp() override {
        const char* dump = std::getenv("GASROOM_SCREEN_DUMP");
        if (dump == nullptr) {
            GTEST_SKIP() << "needs the X server of run_under_xvfb.sh";
        }
        _dumpPath = dump;
        _view = s_view;
        ASSERT_NE(_view, nullptr);
        // The first window of the process.
        _window = SDL_GetWindowFromID(1);
        ASSERT_NE(_window, nullptr);

        _touchListener = EventListenerTouchOneByOne::create();
        _touchListener->onTouchBegan = [this](Touch* touch, Event*) {
            _touches.push_back(touch->getLocation());
            return true;
        };
        _keyListener = EventListenerKeyboard::create();
        _keyListener->onKeyPressed = [this](EventKeyboard::KeyCode key, Event*) {
            ++_keysSeen;
            _keys.push_back(key);
        };
        dispatcher()->addEventListenerWithFixedPriority(_touchListener, 1);
        dispatcher()->addEventListenerWithFixedPriority(_keyListener, 1);
        settle();
    }

    void TearDown() override {
        if (_touchListener != nullptr) {
            dispatcher()->removeEventListener(_touchListener);
            dispatcher()->removeEventListener(_keyListener);
        }
        AutoreleasePool::getInstance()->clear();
    }

    static EventDispatcher* dispatcher() { return Director::getInstance()->getEventDispatcher(); }

    // Lets the server and the window catch up: events handled for a while.
    void settle(double seconds = 0.3) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (std::chrono::steady_clock::now() < end) {
            _view->waitEvents(0.02);
        }
    }

    // A window of this size near the screen's top-left corner, all of it on the screen.
    void resize(int width, int height) {
        SDL_SetWindowSize(_window, width, height);
        SDL_SetWindowPosition(_window, 20, 20);
        settle();
    }

    // Solid quad of view pixels [x0, x1) x [y0, y1), y counted up from the bottom.
    static void quad(Renderer* r, float x0, float y0, float x1, float y1, const Color4B& c) {
        const V2F_C4B_T2F corners[4] = {{{x0, y0}, c, {0, 0}},
                                        {{x1, y0}, c, {0, 0}},
                                        {{x1, y1}, c, {0, 0}},
                                        {{x0, y1}, c, {0, 0}}};
        const V2F_C4B_T2F triangles[6] = {corners[0], corners[1], corners[2],
                                          corners[0], corners[2], corners[3]};
        r->drawTriangles(nullptr, triangles, 6, BlendFunc::DISABLE);
    }

    // The test picture: a background, a one-pixel white column and two corner squares.
    void drawPicture() {
        Renderer* r = _view->getRenderer();
        r->clear(kBackground);
        quad(r, kLineX, 0, kLineX + 1, kViewHeight, kLine);
        quad(r, 0, kViewHeight - 10, 10, kViewHeight, kTopLeft);
        quad(r, kViewWidth - 10, 0, kViewWidth, 10, kBottomRight);
        r->present();
        settle(0.2);
    }

    ScreenDump screen() {
        ScreenDump dump;
        EXPECT_TRUE(dump.read(_dumpPath));
        return dump;
    }

    // The test picture whole at [left, left + width) x [top, top + height) on the screen: its
    // two corner squares and its background in the middle.
    static bool pictureAt(const ScreenDump& dump, int left, int top, int width, int height) {
        return near(dump.at(left, top), kTopLeft) &&
               near(dump.at(left + width - 1, top + height - 1), kBottomRight) &&
               near(dump.at(left + width / 2, top + height / 2), kBackground);
    }

    static void expectPictureAt(const ScreenDump& dump, int left, int top, int width, int height) {
        EXPECT_TRUE(pictureAt(dump, left, top, width, height))
            << "top-left " << describe(dump.at(left, top)) << ", bottom-right "
            << describe(dump.at(left + width - 1, top + height - 1)) << ", middle "
            << describe(dump.at(left + width / 2, top + height / 2));
    }

    SDL_Point windowPosition() const {
        SDL_Point p;
        SDL_GetWindowPosition(_window, &p.x, &p.y);
        return p;
    }

    // Presses the keys on the window: the pointer inside it, for the keyboard follows the
    // pointer on a server without a window manager, and away from the points looked at.
    void press(const std::string& keys) {
        const SDL_Point at = windowPosition();
        int w = 0;
        int h = 0;
        SDL_GetWindowSize(_window, &w, &h);
        run("xdotool mousemove " + std::to_string(at.x + w / 4) + " " +
            std::to_string(at.y + h / 4) + " key " + keys);
        settle(0.5);
    }

    // The window is width x height, and the picture drawn anew sits whole in it on the screen,
    // as large as fits and centred. A window manager takes its time: the picture is drawn again
    // until it shows there, for a few seconds at most.
    void expectPictureLaidOutFor(int width, int height) {
        const float scale = std::min(static_cast<float>(width) / kViewWidth,
                                     static_cast<float>(height) / kViewHeight);
        const int pictureWidth = static_cast<int>(std::lround(kViewWidth * scale));
        const int pictureHeight = static_cast<int>(std::lround(kViewHeight * scale));
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(3);
        ScreenDump dump;
        int left = 0;
        int top = 0;
        do {
            drawPicture();
            ASSERT_TRUE(dump.read(_dumpPath));
            const SDL_Point at = windowPosition();
            left = at.x + (width - pictureWidth) / 2;
            top = at.y + (height - pictureHeight) / 2;
        } while (!pictureAt(dump, left, top, pictureWidth, pictureHeight) &&
                 std::chrono::steady_clock::now() < end);
        int w = 0;
        int h = 0;
        SDL_GetWindowSize(_window, &w, &h);
        EXPECT_EQ(w, width);
        EXPECT_EQ(h, height);
        expectPictureAt(dump, left, top, pictureWidth, pictureHeight);
    }

    bool fullScreen() const { return (SDL_GetWindowFlags(_window) & SDL_WINDOW_FULLSCREEN) != 0; }

    static GLView* s_view;
    GLView* _view = nullptr;
    SDL_Window* _window = nullptr;
    EventListenerTouchOneByOne* _touchListener = nullptr;
    EventListenerKeyboard* _keyListener = nullptr;
    std::string _dumpPath;
    std::vector<Vec2> _touches;
    int _keysSeen = 0;
    std::vector<EventKeyboard::KeyCode> _keys;
};

GLView* WindowTest::s_view = nullptr;

struct Shape {
    int width, height;
    // Where the picture should land in the window, and how large.
    int x, y, pictureWidth, pictureHeight;
};

const Shape kShapes[] = {
    {480, 640, 0, 0, 480, 640},   {960, 1280, 0, 0, 960, 1280},   {800, 800, 100, 0, 600, 800},
    {700, 400, 200, 0, 300, 400}, {1000, 1280, 20, 0, 960, 1280},
};

// run_under_xvfb.sh gives the screen a density; the window opens at the whole-number multiple
// of 480 x 640 that it asks for. First, before any test resizes the window.
TEST_F(WindowTest, OpensAtAReadableSizeForTheScreensDensity) {
    const char* dpi = std::getenv("GASROOM_SCREEN_DPI");
    ASSERT_NE(dpi, nullptr);
    const int factor = std::max(1, static_cast<int>(std::lround(std::atof(dpi) / 96)));
    int w = 0;
    int h = 0;
    SDL_GetWindowSize(_window, &w, &h);
    EXPECT_EQ(w, kViewWidth * factor);
    EXPECT_EQ(h, kViewHeight * factor);
    EXPECT_EQ(_view->getVisibleSize().width, kViewWidth);
    EXPECT_EQ(_view->getVisibleSize().height, kViewHeight);
}

TEST_F(WindowTest, ThePictureFillsTheWindowWholeBetweenBlackBars) {
    for (const Shape& s : kShapes) {
        SCOPED_TRACE(std::to_string(s.width) + " x " + std::to_string(s.height));
        resize(s.width, s.height);
        drawPicture();
        const SDL_Point at = windowPosition();
        const ScreenDump dump = screen();
        const int left = at.x + s.x;
        const int top = at.y + s.y;
        const int right = left + s.pictureWidth - 1;
        const int bottom = top + s.pictureHeight - 1;
        expectPictureAt(dump, left, top, s.pictureWidth, s.pictureHeight);
        if (s.x > 0) {
            EXPECT_TRUE(near(dump.at(left - 1, top + 5), Color4B(0, 0, 0, 255)));
            EXPECT_TRUE(near(dump.at(right + 1, bottom - 5), Color4B(0, 0, 0, 255)));
        }
    }
}

// At a whole-number scale a view pixel becomes a block of identical pixels: the one-pixel
// column stays pure white with pure background on either side, never blurred into grey.
TEST_F(WindowTest, AWholeNumberScaleKeepsPixelsSharp) {
    for (int scale : {1, 2}) {
        SCOPED_TRACE(scale);
        resize(kViewWidth * scale, kViewHeight * scale);
        drawPicture();
        const SDL_Point at = windowPosition();
        const ScreenDump dump = screen();
        const int y = at.y + kViewHeight * scale / 2;
        const int first = at.x + kLineX * scale;
        for (int i = 0; i < scale; ++i) {
            EXPECT_TRUE(near(dump.at(first + i, y), kLine)) << describe(dump.at(first + i, y));
        }
        EXPECT_TRUE(near(dump.at(first - 1, y), kBackground)) << describe(dump.at(first - 1, y));
        EXPECT_TRUE(near(dump.at(first + scale, y), kBackground))
            << describe(dump.at(first + scale, y));
    }
}

// Soft triangles (smoke) take a low-resolution layer and the GL renderer's premultiplied blend
// back into the picture: straight through to the window at 1x, through the canvas at 2x.
TEST_F(WindowTest, SoftTrianglesBlendIntoThePictureAsSharpOnesWould) {
    const Color4B smoke(0, 200, 0, 128);
    const float a = smoke.a / 255.0f;
    auto mix = [a](int under, int over) {
        return static_cast<int>(under * (1 - a) + over * a + 0.5f);
    };
    const Rgb expected{mix(kBackground.r, smoke.r), mix(kBackground.g, smoke.g),
                       mix(kBackground.b, smoke.b)};
    for (int scale : {1, 2}) {
        SCOPED_TRACE(scale);
        resize(kViewWidth * scale, kViewHeight * scale);
        Renderer* r = _view->getRenderer();
        r->clear(kBackground);
        const V2F_C4B_T2F corners[4] = {{{100, 200}, smoke, {0, 0}},
                                        {{300, 200}, smoke, {0, 0}},
                                        {{300, 400}, smoke, {0, 0}},
                                        {{100, 400}, smoke, {0, 0}}};
        const V2F_C4B_T2F triangles[6] = {corners[0], corners[1], corners[2],
                                          corners[0], corners[2], corners[3]};
        r->drawSoftTriangles(nullptr, triangles, 6, BlendFunc::ALPHA_NON_PREMULTIPLIED);
        r->present();
        settle(0.2);
        const SDL_Point at = windowPosition();
        const ScreenDump dump = screen();
        const Rgb inside = dump.at(at.x + 200 * scale, at.y + (kViewHeight - 300) * scale);
        EXPECT_TRUE(std::abs(inside.r - expected.r) <= 3 && std::abs(inside.g - expected.g) <= 3 &&
                    std::abs(inside.b - expected.b) <= 3)
            << describe(inside) << " for " << describe(expected);
        const Rgb outside = dump.at(at.x + 50 * scale, at.y + (kViewHeight - 300) * scale);
        EXPECT_TRUE(near(outside, kBackground)) << describe(outside);
    }
}

// A click on the screen where a view point is drawn reaches the game as a touch at that point,
// in view coordinates (origin bottom-left), whatever the window's size.
TEST_F(WindowTest, ClicksLandOnTheViewPointDrawnUnderThem) {
    const Vec2 viewPoints[] = {{20, 620}, {240, 320}, {460, 30}};
    for (const Shape& s : kShapes) {
        SCOPED_TRACE(std::to_string(s.width) + " x " + std::to_string(s.height));
        resize(s.width, s.height);
        drawPicture();
        const SDL_Point at = windowPosition();
        const float scale = static_cast<float>(s.pictureWidth) / kViewWidth;
        for (const Vec2& p : viewPoints) {
            const int screenX = at.x + s.x + static_cast<int>(p.x * scale);
            const int screenY = at.y + s.y + static_cast<int>((kViewHeight - p.y) * scale);
            _touches.clear();
            run("xdotool mousemove " + std::to_string(screenX) + " " + std::to_string(screenY) +
                " click 1");
            settle(0.2);
            ASSERT_EQ(_touches.size(), 1u) << "at " << p.x << ", " << p.y;
            // A window pixel covers 1/scale view pixels.
            EXPECT_NEAR(_touches[0].x, p.x, 1.0f / scale + 0.01f);
            EXPECT_NEAR(_touches[0].y, p.y, 1.0f / scale + 0.01f);
        }
    }
}

// A bare X server has nobody to grant full screen: the window keeps its size and place and the
// picture stays laid out for it, the countdown's corner in sight, press after press.
TEST_F(WindowTest, FullScreenWithoutAWindowManagerLeavesTheWindowAndItsPicture) {
    // A frame at the window's first size, as the game has drawn before its window changes: a
    // window that never drew before a resize shows only its first size's part on Xvfb.
    drawPicture();
    resize(800, 800);
    const SDL_Point before = windowPosition();
    for (const char* keys : {"F11", "alt+Return"}) {
        for (int pressed = 1; pressed <= 2; ++pressed) {
            SCOPED_TRACE(std::string(keys) + " pressed " + std::to_string(pressed) + " times");
            press(keys);
            EXPECT_FALSE(fullScreen());
            const SDL_Point at = windowPosition();
            EXPECT_EQ(at.x, before.x);
            EXPECT_EQ(at.y, before.y);
            expectPictureLaidOutFor(800, 800);
        }
    }
    EXPECT_EQ(_keysSeen, 0);
}

// The keys that move and press the focus reach the game as the engine names them: Tab with Shift
// is a key of its own, and so is Shift+F10, the stand-in for the context-menu key.
TEST_F(WindowTest, FocusKeysArriveAsTheirKeyCodes) {
    using Key = EventKeyboard::KeyCode;
    const struct {
        const char* keys;
        Key expected;
    } cases[] = {
        {"Tab", Key::KEY_TAB},       {"shift+Tab", Key::KEY_BACK_TAB}, {"space", Key::KEY_SPACE},
        {"Up", Key::KEY_UP_ARROW},   {"Down", Key::KEY_DOWN_ARROW},    {"Return", Key::KEY_ENTER},
        {"Escape", Key::KEY_ESCAPE}, {"Menu", Key::KEY_MENU},          {"shift+F10", Key::KEY_MENU},
    };
    for (const auto& c : cases) {
        _keys.clear();
        press(c.keys);
        ASSERT_EQ(_keys.size(), 1u) << c.keys;
        EXPECT_EQ(_keys[0], c.expected) << c.keys;
    }
    // F10 alone is no key of the game's.
    _keys.clear();
    press("F10");
    EXPECT_TRUE(_keys.empty());
}

// A window manager for one test's time on the test's X server, stopped by its process id.
class WindowManager {
public:
    // Its files (process id, log, the sign that it runs) go into dir.
    explicit WindowManager(std::string dir) : _dir(std::move(dir)) {}
    ~WindowManager() { stop(); }

    // Starts it and waits, calling idle meanwhile, until it manages the screen's windows.
    bool start(const std::function<void()>& idle) {
        const std::string ready = _dir + "/wm-ready";
        const std::string command = "openbox --sm-disable --startup 'touch " + ready + "' >" +
                                    log() + " 2>&1 & echo $! >" + _dir + "/wm-pid";
        if (std::system(command.c_str()) != 0) {
            return false;
        }
        std::ifstream(_dir + "/wm-pid") >> _pid;
        for (int i = 0; i < 100 && !std::ifstream(ready).good(); ++i) {
            idle();
        }
        return std::ifstream(ready).good();
    }

    // SIGTERM lets it clean up; SIGKILL leaves its name on the root for a window that is gone.
    void stop(int signal = SIGTERM) {
        if (_pid <= 0) {
            return;
        }
        kill(_pid, signal);
        for (int i = 0; i < 100 && kill(_pid, 0) == 0; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        _pid = 0;
    }

    std::string log() const { return _dir + "/wm-log"; }

private:
    std::string _dir;
    pid_t _pid = 0;
};

std::string fileText(const std::string& path) {
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Under a window manager full screen is granted: the picture fills the screen as far as it fits,
// and every second press gives the window back its size and place.
TEST_F(WindowTest, FullScreenUnderAWindowManagerFillsTheScreenAndEverySecondPressRestores) {
    WindowManager manager(_dumpPath.substr(0, _dumpPath.rfind('/')));
    ASSERT_TRUE(manager.start([this] { settle(0.05); })) << fileText(manager.log());
    // The manager gives the keyboard to the window it is asked to raise.
    SDL_RaiseWindow(_window);
    drawPicture();
    resize(800, 800);
    const SDL_Point before = windowPosition();
    SDL_DisplayMode screenMode;
    ASSERT_EQ(SDL_GetDesktopDisplayMode(0, &screenMode), 0);
    for (const char* keys : {"F11", "alt+Return"}) {
        SCOPED_TRACE(keys);
        press(keys);
        EXPECT_TRUE(fullScreen());
        expectPictureLaidOutFor(screenMode.w, screenMode.h);
        const SDL_Point corner = windowPosition();
        EXPECT_EQ(corner.x, 0);
        EXPECT_EQ(corner.y, 0);

        press(keys);
        EXPECT_FALSE(fullScreen());
        expectPictureLaidOutFor(800, 800);
        const SDL_Point at = windowPosition();
        EXPECT_EQ(at.x, before.x);
        EXPECT_EQ(at.y, before.y);
    }
    EXPECT_EQ(_keysSeen, 0);
    manager.stop();
    settle();
}
// A window manager killed outright leaves its name behind on the screen: nobody grants full
// screen any more, and the window stays as the window manager left it.
TEST_F(WindowTest, FullScreenAfterTheWindowManagerIsGoneLeavesTheWindowAndItsPicture) {
    WindowManager manager(_dumpPath.substr(0, _dumpPath.rfind('/')));
    ASSERT_TRUE(manager.start([this] { settle(0.05); })) << fileText(manager.log());
    drawPicture();
    resize(800, 800);
    manager.stop(SIGKILL);
    settle();
    press("F11");
    EXPECT_FALSE(fullScreen());
    expectPictureLaidOutFor(800, 800);
    EXPECT_EQ(_keysSeen, 0);
}

}  // namespace

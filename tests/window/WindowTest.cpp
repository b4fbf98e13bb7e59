// The game's window on a real X server (Xvfb, started by run_under_xvfb.sh): the picture scaled
// whole into windows of several shapes, clicks landing on the view point drawn under them, full
// screen on F11 and Alt+Enter, and a larger window on a high-density display. The screen is read
// back from the server's frame buffer file; input goes through the server with xdotool.
#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <fstream>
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
        std::ifstream in(path, std::ios::binary);
        _bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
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
        _keyListener->onKeyPressed = [this](EventKeyboard::KeyCode, Event*) { ++_keysSeen; };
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

    SDL_Point windowPosition() const {
        SDL_Point p;
        SDL_GetWindowPosition(_window, &p.x, &p.y);
        return p;
    }

    static GLView* s_view;
    GLView* _view = nullptr;
    SDL_Window* _window = nullptr;
    EventListenerTouchOneByOne* _touchListener = nullptr;
    EventListenerKeyboard* _keyListener = nullptr;
    std::string _dumpPath;
    std::vector<Vec2> _touches;
    int _keysSeen = 0;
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
        EXPECT_TRUE(near(dump.at(left, top), kTopLeft)) << describe(dump.at(left, top));
        EXPECT_TRUE(near(dump.at(right, bottom), kBottomRight)) << describe(dump.at(right, bottom));
        EXPECT_TRUE(
            near(dump.at(left + s.pictureWidth / 2, top + s.pictureHeight / 2), kBackground));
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

// Only the window's state is looked at: a bare X server, without a window manager to honour the
// request, neither shows a full-screen window's pixels, sends it the pointer nor gives it its
// old size back. Where the
// picture goes in a screen-sized window is the letterbox's, tested on its own.
TEST_F(WindowTest, F11AndAltEnterSwitchFullScreenWithoutReachingTheGame) {
    int screenWidth = 0;
    int screenHeight = 0;
    {
        SDL_DisplayMode mode;
        ASSERT_EQ(SDL_GetDesktopDisplayMode(0, &mode), 0);
        screenWidth = mode.w;
        screenHeight = mode.h;
    }
    // The keyboard follows the pointer on a server without a window manager.
    const SDL_Point at = windowPosition();
    run("xdotool mousemove " + std::to_string(at.x + 240) + " " + std::to_string(at.y + 320));
    for (const char* keys : {"F11", "alt+Return"}) {
        SCOPED_TRACE(keys);
        run(std::string("xdotool key ") + keys);
        settle(0.5);
        EXPECT_NE(SDL_GetWindowFlags(_window) & SDL_WINDOW_FULLSCREEN, 0u);
        int w = 0;
        int h = 0;
        SDL_GetWindowSize(_window, &w, &h);
        EXPECT_EQ(w, screenWidth);
        EXPECT_EQ(h, screenHeight);

        run(std::string("xdotool key ") + keys);
        settle(0.5);
        EXPECT_EQ(SDL_GetWindowFlags(_window) & SDL_WINDOW_FULLSCREEN, 0u);
    }
    EXPECT_EQ(_keysSeen, 0);
}

}  // namespace

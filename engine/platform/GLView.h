// The view: a 480 x 640 drawing surface and the platform input path (mouse to touch + mouse
// events, keys, text). Backends: an SDL window, or a headless surface for the driver and tests.
// Leaves out design resolutions and policies, retina/zoom queries, multi-touch and scissoring.
#pragma once

#include <memory>
#include <string>

#include "base/EventKeyboard.h"
#include "base/Ref.h"
#include "base/Types.h"

namespace cocos2d {

class Renderer;
class Touch;
class GLViewBackend;

class GLView : public Ref {
public:
    // A window of rect's size (times the zoom) that cannot be resized; title in UTF-8.
    // Null (and one log line) when no window can be opened.
    static GLView* createWithRect(const std::string& viewName, const Rect& rect,
                                  float frameZoomFactor = 1.0f);
    // An off-screen software surface: no display needed.
    static GLView* createHeadless(const Size& size);
    ~GLView() override;

    Size getFrameSize() const { return _frameSize; }
    // No design resolution: design size = visible size = frame size, origin (0,0).
    Size getDesignResolutionSize() const { return _frameSize; }
    Size getVisibleSize() const { return _frameSize; }
    Vec2 getVisibleOrigin() const { return Vec2::ZERO; }
    Renderer* getRenderer() const;

    // Flags the view to close (the director's purge calls it).
    void end();
    bool isEnded() const { return _ended; }
    bool windowShouldClose() const;
    // Handles pending window events.
    void pollEvents();
    // Sleeps up to the given seconds (infinity: until an event), handling events as they arrive.
    void waitEvents(double seconds);
    // Turns input-method text entry on or off (for in-place text fields).
    void setIMEKeyboardState(bool open);
    bool isIMEKeyboardOpen() const { return _imeOpen; }
    // The text field being typed into, in view coordinates (origin bottom-left, y up).
    void setIMEInputRect(const Rect& rect);
    // A text field on screen that a tap opens (view coordinates), or Rect::ZERO once it is gone.
    void offerTextField(const Rect& rect);
    // Writes the last presented frame as a PNG; false (and a log line) on failure.
    bool saveFrame(const std::string& path) const;

    // --- the input path; points are window pixels from the top-left
    // What presses: a mouse, or a finger on a touch screen, which the platform hands over as
    // the left button. A finger's press near an item counts for it (base/FingerReach.h): from
    // its press to its lift the finger's points are shifted by what its press was moved.
    enum class Pointer { Mouse, Finger };
    // Buttons: 0 left, 1 right, 2 middle. Left drives the touch as well as the mouse events.
    void handleMouseMove(float x, float y, Pointer pointer = Pointer::Mouse);
    void handleMouseButton(int button, bool pressed, Pointer pointer = Pointer::Mouse);
    void handleKey(EventKeyboard::KeyCode key, bool pressed);
    void handleTextInput(const std::string& utf8);
    // The input method's composition in progress (empty: none any more).
    void handleTextEditing(const std::string& utf8);
    // The window was minimised or restored.
    void handleVisibility(bool minimised);

private:
    GLView(std::unique_ptr<GLViewBackend> backend, const Size& frameSize);

    void dispatchTouch(int phase);
    void dispatchMouse(int type, int button);
    // Moves a finger's press at the pointer to the item it was meant for, and keeps the shift.
    void reachForItem();

    std::unique_ptr<GLViewBackend> _backend;
    Size _frameSize;
    bool _ended = false;
    bool _minimised = false;
    bool _imeOpen = false;
    float _mouseX = 0;
    float _mouseY = 0;
    bool _captured = false;
    bool _buttonDown[3] = {false, false, false};
    Touch* _touch = nullptr;  // retained while the left button is down
    bool _fingerDown = false;
    Vec2 _fingerShift;  // window pixels
};

}  // namespace cocos2d

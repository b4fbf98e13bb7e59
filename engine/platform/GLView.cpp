/*
 * Builds the view over a window backend or a headless one and turns input the backend feeds it
 * into engine events sent through the director's event dispatcher. Each handler marks the director
 * changed before dispatching. The left button drives one Touch: it is created on the first press,
 * moved while captured, and released on the lift, and each touch event goes out in the same input
 * batch as the mouse event of that action. A finger's press is first moved toward a nearby press
 * area, and the shift stays applied to its points until the lift.
 */
#include "platform/GLView.h"

#include "base/Director.h"
#include "base/EventDispatcher.h"
#include "base/EventMouse.h"
#include "base/EventTouch.h"
#include "base/FingerReach.h"
#include "base/Log.h"
#include "base/Touch.h"
#include "platform/Application.h"
#include "platform/GLViewBackend.h"
#include "platform/HeadlessBackend.h"
#include "platform/WindowBackend.h"

namespace cocos2d {

GLView* GLView::createWithRect(const std::string& viewName, const Rect& rect,
                               float frameZoomFactor) {
    // The rect's size is truncated to whole pixels and the zoom goes only to the backend; a null
    // backend means no view at all.
    auto backend = WindowBackend::create(viewName, static_cast<int>(rect.size.width),
                                         static_cast<int>(rect.size.height), frameZoomFactor);
    if (!backend) {
        return nullptr;
    }
    // The frame size is the rect's own size, not multiplied by the zoom factor.
    auto* view = new GLView(std::move(backend), rect.size);
    view->autorelease();
    return view;
}

GLView* GLView::createHeadless(const Size& size) {
    auto backend =
        HeadlessBackend::create(static_cast<int>(size.width), static_cast<int>(size.height));
    if (!backend) {
        return nullptr;
    }
    auto* view = new GLView(std::move(backend), size);
    view->autorelease();
    return view;
}

GLView::GLView(std::unique_ptr<GLViewBackend> backend, const Size& frameSize)
    : _backend(std::move(backend)), _frameSize(frameSize) {}

// A touch still held here is a press whose release never came; its reference is dropped with the
// view.
GLView::~GLView() {
    if (_touch) {
        _touch->release();
    }
}

Renderer* GLView::getRenderer() const {
    return _backend->renderer();
}

// The flag is set first, so windowShouldClose reports true whatever the backend says about its own
// close state.
void GLView::end() {
    _ended = true;
    _backend->close();
}

bool GLView::windowShouldClose() const {
    return _ended || _backend->closeRequested();
}

void GLView::pollEvents() {
    _backend->pumpEvents(*this, 0);
}

void GLView::waitEvents(double seconds) {
    _backend->pumpEvents(*this, seconds);
}

void GLView::setIMEKeyboardState(bool open) {
    _imeOpen = open;
    _backend->setTextInput(open);
}

void GLView::setIMEInputRect(const Rect& rect) {
    // View rectangles are y-up from the bottom-left and the backend wants y-down from the
    // top-left, so the top edge is flipped: with a frame 640 high, a rect at minY 100 and 40 high
    // has maxY 140 and goes out at y 500.
    _backend->setTextInputRect(
        static_cast<int>(rect.getMinX()), static_cast<int>(_frameSize.height - rect.getMaxY()),
        static_cast<int>(rect.size.width), static_cast<int>(rect.size.height));
}

void GLView::offerTextField(const Rect& rect) {
    _backend->offerTextField(static_cast<int>(rect.getMinX()),
                             static_cast<int>(_frameSize.height - rect.getMaxY()),
                             static_cast<int>(rect.size.width), static_cast<int>(rect.size.height));
}

bool GLView::saveFrame(const std::string& path) const {
    return _backend->savePng(path);
}

namespace {
EventDispatcher* dispatcher() {
    return Director::getInstance()->getEventDispatcher();
}
}  // namespace

void GLView::dispatchTouch(int phase) {
    if (!_touch) {
        return;
    }
    EventTouch event;
    event.setEventCode(static_cast<EventTouch::EventCode>(phase));
    event.setTouches({_touch});
    dispatcher()->dispatchEvent(&event);
}

void GLView::dispatchMouse(int type, int button) {
    // _mouseY is the distance from the top edge, so the event gets its negation.
    EventMouse event(static_cast<EventMouse::MouseEventType>(type));
    // The desktop quirk: y is minus the distance from the top edge.
    event.setCursorPosition(_mouseX, -_mouseY);
    event.setMouseButton(button);
    dispatcher()->dispatchEvent(&event);
}

void GLView::handleMouseMove(float x, float y, Pointer pointer) {
    if (pointer == Pointer::Finger && _fingerDown) {
        x += _fingerShift.x;
        y += _fingerShift.y;
    }
    Director::markChanged();
    dispatcher()->beginInputBatch();
    _mouseX = x;
    _mouseY = y;
    if (_captured && _touch) {
        _touch->setTouchInfo(0, x, y);
        dispatchTouch(static_cast<int>(EventTouch::EventCode::MOVED));
    }
    // The moving button reported is the first one held, in the order left, right, middle; with
    // none held it stays BUTTON_UNSET.
    int held = EventMouse::BUTTON_UNSET;
    for (int b = 0; b < 3 && held == EventMouse::BUTTON_UNSET; ++b) {
        if (_buttonDown[b]) {
            held = b;
        }
    }
    dispatchMouse(static_cast<int>(EventMouse::MouseEventType::MOUSE_MOVE), held);
    dispatcher()->endInputBatch();
}

void GLView::handleMouseButton(int button, bool pressed, Pointer pointer) {
    // Any other button number is dropped before it changes state or marks the director changed.
    if (button < 0 || button > 2) {
        return;
    }
    // The reach runs before the touch begins, so the BEGAN below already carries the shifted
    // point.
    if (pointer == Pointer::Finger && button == 0 && pressed && !_touch) {
        reachForItem();
    }
    _buttonDown[button] = pressed;
    Director::markChanged();
    dispatcher()->beginInputBatch();
    // The touch goes first, then the mouse event of the same press or release.
    if (button == 0 && pressed) {
        // A press while the touch is still down (its release was lost to a focus change) begins
        // nothing: the first touch stays claimed and alive until its ENDED.
        if (!_touch) {
            _captured = true;
            _touch = new Touch();
            _touch->setTouchInfo(0, _mouseX, _mouseY);
            dispatchTouch(static_cast<int>(EventTouch::EventCode::BEGAN));
        }
    } else if (button == 0 && _captured) {
        _captured = false;
        if (_touch) {
            _touch->setTouchInfo(0, _mouseX, _mouseY);
            dispatchTouch(static_cast<int>(EventTouch::EventCode::ENDED));
            _touch->release();
            _touch = nullptr;
        }
    }
    dispatchMouse(static_cast<int>(pressed ? EventMouse::MouseEventType::MOUSE_DOWN
                                           : EventMouse::MouseEventType::MOUSE_UP),
                  button);
    dispatcher()->endInputBatch();
    // The finger's shift is cleared only after the release has been dispatched, so the ENDED and
    // MOUSE_UP still carry the shifted point.
    if (pointer == Pointer::Finger && button == 0 && !pressed) {
        _fingerDown = false;
        _fingerShift = Vec2::ZERO;
    }
}

void GLView::reachForItem() {
    // fingerPoint works in y-up view points, and the shift is turned back into top-left window
    // pixels, with its y sign flipped. With a frame 640 high, the mouse at (100, 200) is (100,
    // 440); reaching (110, 450) gives a shift of (10, -10), which moves the mouse to (110, 190).
    const Vec2 at(_mouseX, _frameSize.height - _mouseY);
    const Vec2 reached = fingerPoint(dispatcher()->pressAreas(), at);
    _fingerShift = Vec2(reached.x - at.x, at.y - reached.y);
    _fingerDown = true;
    _mouseX += _fingerShift.x;
    _mouseY += _fingerShift.y;
}

void GLView::handleKey(EventKeyboard::KeyCode key, bool pressed) {
    Director::markChanged();
    EventKeyboard event(key, pressed);
    dispatcher()->dispatchEvent(&event);
}

void GLView::handleTextInput(const std::string& utf8) {
    // Empty committed text is dropped, while an empty composition is still sent on, because it
    // means the composition has ended.
    if (utf8.empty()) {
        return;
    }
    Director::markChanged();
    EventKeyboard event(EventKeyboard::KeyCode::KEY_NONE, true);
    event.setText(utf8);
    dispatcher()->dispatchEvent(&event);
}

void GLView::handleTextEditing(const std::string& utf8) {
    Director::markChanged();
    EventKeyboard event(EventKeyboard::KeyCode::KEY_NONE, true);
    event.setComposition(utf8);
    dispatcher()->dispatchEvent(&event);
}

void GLView::handleVisibility(bool minimised) {
    // A repeated report of the same state is ignored, so the application never gets two background
    // or two foreground calls in a row.
    if (minimised == _minimised) {
        return;
    }
    _minimised = minimised;
    Director::markChanged();
    Application* app = Application::getInstance();
    // Without an application the new state is still recorded, so a later change is measured
    // against it.
    if (!app) {
        return;
    }
    if (minimised) {
        app->applicationDidEnterBackground();
    } else {
        app->applicationWillEnterForeground();
    }
}

}  // namespace cocos2d

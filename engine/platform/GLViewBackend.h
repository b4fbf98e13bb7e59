// What a view needs from its platform backend: a renderer, event pumping into the view's input
// path, and closing. One implementation per backend (window, headless).
#pragma once

#include <string>

namespace cocos2d {

class GLView;
class Renderer;

class GLViewBackend {
public:
    virtual ~GLViewBackend() = default;

    virtual Renderer* renderer() = 0;
    // Feeds pending platform events to the view; waits up to timeout seconds for the first
    // (infinity: until one comes).
    virtual void pumpEvents(GLView& view, double timeout) = 0;
    virtual bool closeRequested() const = 0;
    virtual void close() = 0;
    virtual void setTextInput(bool on) = 0;
    // Where the text being typed is, in window pixels from the top-left: the input method
    // places its candidate list beside it.
    virtual void setTextInputRect(int x, int y, int width, int height) = 0;
    // A text field shown on screen (view points from the top-left), or an empty rectangle for
    // none: where a platform that shows its keyboard only for a focus taken in the tap's own
    // handler (a phone's browser) watches taps. Others ignore it.
    virtual void offerTextField(int x, int y, int width, int height) {
        (void)x, (void)y, (void)width, (void)height;
    }
    virtual bool savePng(const std::string& path) const = 0;
};

}  // namespace cocos2d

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
    virtual bool savePng(const std::string& path) const = 0;
};

}  // namespace cocos2d

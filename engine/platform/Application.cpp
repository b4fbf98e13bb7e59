/*
 * Keeps the current Application in a file-local pointer: each constructed instance replaces it,
 * and a destructor clears it only while it still points at that instance.
 */
#include "platform/Application.h"

namespace cocos2d {

namespace {
Application* s_application = nullptr;
}

Application::Application() {
    s_application = this;
}

Application::~Application() {
    if (s_application == this) {
        s_application = nullptr;
    }
}

Application* Application::getInstance() {
    return s_application;
}

void Application::setAnimationInterval(double interval) {
    _animationInterval = interval;
}

}  // namespace cocos2d

// The Windows entry point: the delegate registers itself as the application and the engine's
// main loop runs until the director ends.
#include <windows.h>

#include "app/AppDelegate.h"
#include "cocos2d.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    AppDelegate app;
    return cocos2d::Application::getInstance()->run();
}

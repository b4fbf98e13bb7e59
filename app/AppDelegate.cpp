#include "app/AppDelegate.h"

USING_NS_CC;

namespace {
// "密室倒计时" as UTF-8 bytes: this file is compiled to GBK strings, the window takes UTF-8.
const char* const kWindowTitle = "\xE5\xAF\x86\xE5\xAE\xA4\xE5\x80\x92\xE8\xAE\xA1\xE6\x97\xB6";
}  // namespace

AppDelegate::AppDelegate() = default;

AppDelegate::~AppDelegate() = default;

bool AppDelegate::applicationDidFinishLaunching() {
    Director* director = Director::getInstance();
    if (!director->getOpenGLView()) {
        GLView* view = GLView::createWithRect(kWindowTitle, Rect(0, 0, 480, 640), 1.0f);
        if (!view) {
            log("AppDelegate: the window could not be opened");
            return false;
        }
        director->setOpenGLView(view);
    }
    director->setDisplayStats(false);
    director->setAnimationInterval(1.0 / 45);

    Scene* scene = Scene::create();
    scene->addChild(Layer::create());
    director->runWithScene(scene);
    return true;
}

void AppDelegate::applicationDidEnterBackground() {
    Director::getInstance()->stopAnimation();
}

void AppDelegate::applicationWillEnterForeground() {
    Director::getInstance()->startAnimation();
}

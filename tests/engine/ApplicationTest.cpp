/*
 * Checks how an Application subclass is driven. CountingApp launches a scene whose once-timer ends
 * the director after 0.05 s, so run() returns by itself, and it counts its background and
 * foreground calls. The tests feed visibility changes through the shared view, compare run()'s
 * exit code for a good and a failed launch, and read back the animation interval the director
 * hands on.
 */
#include "EngineTest.h"

USING_NS_CC;

namespace {

// Launches a scene whose timer ends the director after a few frames.
class CountingApp : public Application {
public:
    bool applicationDidFinishLaunching() override {
        Director* director = Director::getInstance();
        director->setAnimationInterval(1.0 / 45);
        Scene* scene = Scene::create();
        scene->scheduleOnce([](float) { Director::getInstance()->end(); }, 0.05f, "quit");
        director->runWithScene(scene);
        // The post-increment lets only the first launch succeed, and setting succeed to false
        // fails it; run() reports a failed launch as exit code 1.
        return launches++ == 0 && succeed;
    }
    void applicationDidEnterBackground() override { ++background; }
    void applicationWillEnterForeground() override { ++foreground; }

    bool succeed = true;
    int launches = 0;
    int background = 0;
    int foreground = 0;
};

}  // namespace

using ApplicationTest = EngineTest;

TEST_F(ApplicationTest, MinimiseAndRestore_ReachTheDelegateOncePerChange) {
    CountingApp app;
    view->handleVisibility(true);
    // A repeated hidden notice with no change in between must not reach the delegate a second
    // time.
    view->handleVisibility(true);
    EXPECT_EQ(app.background, 1);
    view->handleVisibility(false);
    EXPECT_EQ(app.foreground, 1);
}

TEST_F(ApplicationTest, Run_EndsCleanlyWhenTheDirectorEnds) {
    CountingApp app;
    GLView* kept = view;
    // Retained so the view outlives the director's end, and isEnded() can still be asked after
    // run() returns.
    kept->retain();
    EXPECT_EQ(app.run(), 0);
    EXPECT_TRUE(kept->isEnded());
    EXPECT_EQ(Application::getInstance(), &app);
    kept->release();
}

TEST_F(ApplicationTest, Run_ReturnsOneWhenLaunchFails) {
    CountingApp app;
    app.succeed = false;
    EXPECT_EQ(app.run(), 1);
}

TEST_F(ApplicationTest, AnimationInterval_IsHandedToTheApplicationForPacing) {
    CountingApp app;
    director()->startAnimation();
    director()->setAnimationInterval(1.0 / 30);
    EXPECT_DOUBLE_EQ(app.getAnimationInterval(), 1.0 / 30);
}

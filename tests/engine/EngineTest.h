// Shared fixture of the engine tests: a headless 480 x 640 view given to a fresh director,
// frames at 45 per second, and a node that records what happens to it.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cocos2d.h"

class EngineTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 45;

    void SetUp() override {
        view = cocos2d::GLView::createHeadless(cocos2d::Size(480, 640));
        director()->setOpenGLView(view);
        director()->setAnimationInterval(1.0 / 45);
    }

    void TearDown() override {
        cocos2d::Director::destroyInstance();
        cocos2d::AutoreleasePool::getInstance()->clear();
    }

    static cocos2d::Director* director() { return cocos2d::Director::getInstance(); }

    static void frames(int count, float dt = kFrame) {
        for (int i = 0; i < count; ++i) {
            director()->mainLoop(dt);
        }
    }

    // Runs a new scene and the two frames until it is running (the first frame is skipped).
    cocos2d::Scene* runScene() {
        cocos2d::Scene* scene = cocos2d::Scene::create();
        director()->runWithScene(scene);
        frames(2);
        return scene;
    }

    cocos2d::GLView* view = nullptr;
};

// A node that counts its timer firings and notes the elapsed value each firing received.
class Recorder : public cocos2d::Node {
public:
    static Recorder* create() {
        auto* node = new Recorder();
        node->autorelease();
        return node;
    }
    void tick(float dt) { ticks.push_back(dt); }
    void other(float dt) { others.push_back(dt); }
    void update(float dt) override { updates.push_back(dt); }

    std::vector<float> ticks;
    std::vector<float> others;
    std::vector<float> updates;
};

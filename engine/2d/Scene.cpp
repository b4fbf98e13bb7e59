/*
 * A root node given the window's size when it is initialised.
 */
#include "2d/Scene.h"

#include "base/Director.h"

namespace cocos2d {

Scene::Scene() {
    // With the anchor ignored for position, the centred anchor does not shift the scene's origin
    // away from its position.
    _ignoreAnchorPointForPosition = true;
    _anchorPoint = Vec2(0.5f, 0.5f);
}

Scene* Scene::create() {
    auto* scene = new Scene();
    if (scene->init()) {
        scene->autorelease();
        return scene;
    }
    delete scene;
    return nullptr;
}

bool Scene::init() {
    setContentSize(Director::getInstance()->getWinSize());
    return true;
}

}  // namespace cocos2d

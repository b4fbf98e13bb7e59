/*
 * A window-sized node whose touch handling is opt-in. addSwallowingTouchListener registers a
 * one-by-one listener whose callbacks forward to the virtual onTouch* members and
 * appendPressAreas, so subclasses override those instead of building listeners. The base handlers
 * claim nothing and report no press areas.
 */
#include "2d/Layer.h"

#include "base/Director.h"
#include "base/EventDispatcher.h"
#include "base/EventListenerTouchOneByOne.h"

namespace cocos2d {

Layer::Layer() {
    // Position then places the layer's origin, not its anchor; the centred anchor matters for
    // scaling and rotation.
    _ignoreAnchorPointForPosition = true;
    _anchorPoint = Vec2(0.5f, 0.5f);
}

Layer* Layer::create() {
    auto* layer = new Layer();
    if (layer->init()) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

bool Layer::init() {
    setContentSize(Director::getInstance()->getWinSize());
    return true;
}

void Layer::addSwallowingTouchListener() {
    auto* listener = EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    // Each lambda captures this and calls the virtual member, so a subclass override is reached.
    listener->onTouchBegan = [this](Touch* touch, Event* event) {
        return onTouchBegan(touch, event);
    };
    listener->onTouchMoved = [this](Touch* touch, Event* event) { onTouchMoved(touch, event); };
    listener->onTouchEnded = [this](Touch* touch, Event* event) { onTouchEnded(touch, event); };
    listener->onTouchCancelled = [this](Touch* touch, Event* event) {
        onTouchCancelled(touch, event);
    };
    listener->pressAreas = [this](std::vector<Rect>& areas) { appendPressAreas(areas); };
    _eventDispatcher->addEventListenerWithSceneGraphPriority(listener, this);
}

void Layer::appendPressAreas(std::vector<Rect>&) const {}

bool Layer::onTouchBegan(Touch*, Event*) {
    return false;
}

void Layer::onTouchMoved(Touch*, Event*) {}

void Layer::onTouchEnded(Touch*, Event*) {}

void Layer::onTouchCancelled(Touch*, Event*) {}

}  // namespace cocos2d

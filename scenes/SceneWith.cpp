/*
 * Adds the layer as a child of a freshly created scene.
 */
#include "scenes/SceneWith.h"

USING_NS_CC;

Scene* sceneWith(Layer* layer) {
    Scene* scene = Scene::create();
    scene->addChild(layer);
    return scene;
}

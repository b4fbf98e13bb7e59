/*
 * Compares the layer's parent scene with the top of the scene stack.
 */
#include "scenes/LeavingScreen.h"

#include <vector>

USING_NS_CC;

bool isLeaving(const Node* layer) {
    const std::vector<Scene*>& stack = Director::getInstance()->getSceneStack();
    return stack.empty() || stack.back() != layer->getParent();
}

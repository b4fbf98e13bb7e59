#include "scenes/Screen.h"

#include <utility>
#include <vector>

USING_NS_CC;

bool Screen::isLeaving() const {
    const std::vector<Scene*>& stack = Director::getInstance()->getSceneStack();
    return stack.empty() || stack.back() != getParent();
}

bool Screen::takePress(PressKind kind) {
    if (isLeaving()) {
        return false;
    }
    std::optional<unsigned int>& last = kind == PressKind::Item ? lastItemFrame : lastHotSpotFrame;
    const unsigned int frame = Director::getInstance()->getTotalFrames();
    if (last == frame) {
        return false;
    }
    last = frame;
    return true;
}

ccMenuCallback Screen::guarded(ccMenuCallback onPress) {
    return [this, onPress = std::move(onPress)](Ref* sender) {
        if (takePress(PressKind::Item)) {
            onPress(sender);
        }
    };
}

void Screen::removeSender(Node* node) {
    node->removeFromParentAndCleanup(true);
}

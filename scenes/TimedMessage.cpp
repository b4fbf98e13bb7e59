/*
 * Builds short-lived screen nodes: the caller's steps run on the node, and then a call to the
 * screen's removeSender takes the node off again.
 */
#include "scenes/TimedMessage.h"

USING_NS_CC;

Sequence* thenRemoved(Screen* screen, FiniteTimeAction* steps) {
    return Sequence::createWithTwoActions(
        steps, CallFuncN::create(screen, callfuncN_selector(Screen::removeSender)));
}

Label* centredLabel(const std::string& text, const std::string& font, float fontSize,
                    const Size& box, TextHAlignment alignment) {
    Label* label =
        Label::createWithSystemFont(text, font, fontSize, box, alignment, TextVAlignment::TOP);
    const Size visible = Director::getInstance()->getVisibleSize();
    label->setPosition(visible.width / 2, visible.height / 2);
    return label;
}

void showTimedMessage(Screen* screen, Node* message, FiniteTimeAction* steps) {
    // The action is set to run before the node joins the screen; cocos2d keeps it paused until the
    // node enters the running scene.
    message->runAction(thenRemoved(screen, steps));
    screen->addChild(message);
}

/*
 * Ties one list of tags to three ways in: a mouse listener, the press areas used for a finger's
 * touch, and the screen's keyboard group. Children are looked up by tag each time an event comes,
 * not when the spots are added, so spots added or removed later are seen.
 */
#include "scenes/HotSpots.h"

#include <utility>

USING_NS_CC;

Vec2 pointerInView(const EventMouse* mouse) {
    // Adding the view's height turns the engine's negative y into one measured from the bottom:
    // height 640 and cursor y -40 give 600.
    return Vec2(mouse->getCursorX(),
                Director::getInstance()->getVisibleSize().height + mouse->getCursorY());
}

bool isOver(const Node* node, const Vec2& viewPoint) {
    // The bounding box is in the parent's space, so the point is converted there; the node must
    // have a parent.
    return node->getBoundingBox().containsPoint(node->getParent()->convertToNodeSpace(viewPoint));
}

void addHotSpots(Screen* screen, std::vector<int> tags, std::function<void(Node*)> onHit) {
    addHotSpots(screen, screen, std::move(tags), std::move(onHit));
}

void addHotSpots(Screen* screen, Node* holder, std::vector<int> tags,
                 std::function<void(Node*)> onHit) {
    EventListenerMouse* listener = EventListenerMouse::create();
    // The same outlines, for a finger's press that lands beside one.
    listener->pressAreas = [holder, tags](std::vector<Rect>& areas) {
        for (const int tag : tags) {
            if (const Node* spot = holder->getChildByTag(tag)) {
                // World-space rectangles: each box is carried from its parent's space by that
                // parent's node-to-world transform.
                areas.push_back(RectApplyAffineTransform(
                    spot->getBoundingBox(), spot->getParent()->getNodeToWorldTransform()));
            }
        }
    };
    listener->onMouseUp = [screen, holder, tags, onHit](Event* event) {
        const Vec2 point = pointerInView(static_cast<EventMouse*>(event));
        for (const int tag : tags) {
            Node* spot = holder->getChildByTag(tag);
            // The first tag in the list whose child is under the pointer wins; later tags are not
            // tried.
            if (spot != nullptr && isOver(spot, point)) {
                screen->pressHotSpot(spot, onHit);
                return;
            }
        }
    };
    screen->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, screen);
    // The keyboard reaches the same spots through the screen.
    screen->addHotSpotGroup({holder, std::move(tags), std::move(onHit)});
}

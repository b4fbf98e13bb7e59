#include "scenes/HotSpots.h"

#include <utility>

USING_NS_CC;

void addHotSpots(Screen* screen, std::vector<int> tags, std::function<void(Node*)> onHit) {
    EventListenerMouse* listener = EventListenerMouse::create();
    listener->onMouseUp = [screen, tags = std::move(tags), onHit = std::move(onHit)](Event* event) {
        const auto* mouse = static_cast<EventMouse*>(event);
        // The cursor's y is minus the distance from the window's top edge.
        const float height = Director::getInstance()->getVisibleSize().height;
        const Vec2 point(mouse->getCursorX(), height + mouse->getCursorY());
        for (const int tag : tags) {
            Node* spot = screen->getChildByTag(tag);
            if (spot == nullptr) {
                continue;
            }
            const Vec2& corner = spot->getPosition();
            const Size& size = spot->getContentSize();
            const Rect box(corner.x, corner.y, size.width, size.height);
            if (box.containsPoint(point)) {
                if (screen->takePress(Screen::PressKind::HotSpot)) {
                    onHit(spot);
                }
                return;
            }
        }
    };
    screen->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, screen);
}

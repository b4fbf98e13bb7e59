// Base of the items a Menu hit-tests: enabled and selected flags and a call-back run on
// activation. Leaves out the target/selector form of call-backs and item names.
#pragma once

#include <functional>

#include "2d/Node.h"

namespace cocos2d {

using ccMenuCallback = std::function<void(Ref*)>;

class MenuItem : public Node {
public:
    // An item without a look; the call-back may be empty.
    static MenuItem* create();
    static MenuItem* create(const ccMenuCallback& callback);

    // Runs the call-back with the item as sender, if enabled.
    virtual void activate();
    // The pointer went down on the item, or came back onto it.
    virtual void selected();
    // The pointer left the item or was released.
    virtual void unselected();
    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return _enabled; }
    bool isSelected() const { return _selected; }
    void setCallback(const ccMenuCallback& callback) { _callback = callback; }

protected:
    MenuItem() = default;
    bool initWithCallback(const ccMenuCallback& callback);

    bool _enabled = true;
    bool _selected = false;
    ccMenuCallback _callback;
};

}  // namespace cocos2d

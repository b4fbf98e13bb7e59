// What a text menu item needs of its label: reading and changing the string.
// Leaves out nothing of the original interface.
#pragma once

#include <string>

namespace cocos2d {

class LabelProtocol {
public:
    virtual ~LabelProtocol() = default;
    virtual void setString(const std::string& text) = 0;
    virtual const std::string& getString() const = 0;
};

}  // namespace cocos2d

// The root of a screen: a node the size of the window whose origin sits at its position.
// Leaves out physics worlds, cameras and lights.
#pragma once

#include "2d/Node.h"

namespace cocos2d {

class Scene : public Node {
public:
    static Scene* create();
    bool init() override;

protected:
    Scene();
};

}  // namespace cocos2d

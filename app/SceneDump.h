// The text of the driver's dump: the director's scene stack, its paused flag and the running
// scene's node tree, one node a line in draw order.
#pragma once

#include <string>

namespace cocos2d {
class Director;
}

namespace driver {

// Lines after the "dump" trace line, each ending in a newline.
std::string dumpTree(const cocos2d::Director& director);

}  // namespace driver

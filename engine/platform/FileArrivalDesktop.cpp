// Desktop builds ship every file beside the program: nothing comes late.
#include "platform/FileArrival.h"

namespace cocos2d {

bool FileArrival::complete() {
    return true;
}

std::int64_t FileArrival::arrivedBytes() {
    return 0;
}

std::int64_t FileArrival::expectedBytes() {
    return 0;
}

}  // namespace cocos2d

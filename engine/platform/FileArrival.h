// The game's files that come after it has started. The browser build preloads what the title
// needs and fetches the rest in the background (proj.web/rest-files.js), all of it written into
// the file system at once when it is in; everywhere else every file is there from the start.
#pragma once

#include <cstdint>

namespace cocos2d {
namespace FileArrival {

// True once every file the game ships can be read (at once, off the browser).
bool complete();
// Bytes of the late files arrived so far and expected in all; both 0 while their size is not
// known yet, and off the browser.
std::int64_t arrivedBytes();
std::int64_t expectedBytes();

}  // namespace FileArrival
}  // namespace cocos2d

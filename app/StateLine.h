// The game's answer to the driver's "state" command.
#pragma once

#include <string>

namespace driver {

// "timeLeft=T keyHidden=B letterInBed=B helpPending=B questions=N storyLines=N bag=I,...": the
// time written as the countdown writes it, flags as 0 or 1, the nine item ids in slot order.
std::string gameStateLine();

}  // namespace driver

// The screens' sound effects, all played the same way.
#pragma once

#include <string>

// Plays the effect file (relative to the resources) at normal pitch, centred, at full gain;
// a looping one plays until the effects are stopped.
void playSoundEffect(const std::string& file, bool loop = false);

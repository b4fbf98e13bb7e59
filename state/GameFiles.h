// The sprite sheet and the preloaded sounds, taken as their files arrive: all at launch, except
// in the browser, whose page brings the title's part first (its pictures in a sheet of their
// own) and the rest while the title and the name entry are up.
#pragma once

#include <string>

// The first missing file of the sheet the game starts with (the whole sheet, or the title's part
// while the rest is still coming); empty when it is there.
std::string missingSheetFile();
// Loads the sheets that are in; once every file has arrived, also the whole sheet and the
// preloaded sounds (state/AudioPreload.h), once a run. True from then on; false while files are
// still coming.
bool takeArrivedFiles();

// The start-up's wall time as the bench script takes it: from the moment the script launched the
// program (GASROOM_LAUNCHED_AT, seconds since the epoch as bash's EPOCHREALTIME writes them) to
// the first drawn frame, so that neither program's exit counts.
#pragma once

// Prints "first-frame SECONDS" on standard output; nothing when the launch time is not given.
void reportFirstFrame();

// The sounds loaded at start-up, so that the title music and the narration's voice lines start
// without waiting on the disk.
#pragma once

// Preloads, in this order: the title music, the seven voice lines, the gas music and the gas
// hiss. Called once every file has arrived (state/GameFiles.h); a file that cannot be loaded
// stays silent when played.
void preloadAudio();

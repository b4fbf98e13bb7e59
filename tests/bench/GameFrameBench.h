// The engine half of a frame benchmark: the game itself, headless, stepped frame by frame.
#pragma once

#include <benchmark/benchmark.h>

// Opens the headless view at the game's frame rate, with the sprite sheet loaded as at start-up.
void startHeadlessGame();

// Runs warmUpFrames frames without drawing them, then one drawn frame per benchmark iteration,
// then ends the game.
void measureGameFrames(benchmark::State& state, int warmUpFrames);

// What every benchmark shares: the game's resources as the working directory, and how a plain
// SDL program turns straight-alpha RGBA8 pixels into a texture.
#pragma once

#include <SDL.h>

// Enters the source tree's resources directory (once).
void enterResources();

// A static RGBA32 texture with alpha blending, as the engine's renderer makes them.
SDL_Texture* plainTexture(SDL_Renderer* renderer, const unsigned char* rgba, int width, int height);

// What every benchmark shares: the game's resources as the working directory, and how a plain
// SDL program turns straight-alpha RGBA8 pixels, the sprite sheet and texts into textures and
// places them.
#pragma once

#include <SDL.h>

#include <string>

#include "platform/Device.h"

// Enters the source tree's resources directory (once).
void enterResources();

// A static RGBA32 texture with alpha blending, as the engine's renderer makes them.
SDL_Texture* plainTexture(SDL_Renderer* renderer, const unsigned char* rgba, int width, int height);

// The sprite sheet as one texture, loaded with SDL_image.
SDL_Texture* plainSheet(SDL_Renderer* renderer);

// A frame's rectangle on the sheet, read from the engine's frame cache (setup only).
SDL_Rect sheetRect(const char* frameName);

// Where a width x height picture goes in the 640-pixel-high target when its anchor (fractions
// of its size from the bottom-left corner) sits on (x, y) in view coordinates (y up).
SDL_Rect placeAt(int width, int height, float x, float y, float anchorX, float anchorY);

struct PlainText {
    SDL_Texture* texture = nullptr;
    SDL_Rect place{};
};

// A text rendered once through Device::getTextureDataForText, as the engine's labels are, placed
// like placeAt places a picture.
PlainText plainText(SDL_Renderer* renderer, const std::string& text,
                    const cocos2d::FontDefinition& font, float x, float y, float anchorX = 0.5f,
                    float anchorY = 0.5f);

cocos2d::FontDefinition fontOf(const char* name, int size, int boxWidth = 0, int boxHeight = 0);

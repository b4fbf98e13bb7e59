/*
 * Shared benchmark helpers that turn straight-alpha RGBA8 pixels, the sprite sheet and rendered
 * text into alpha-blended SDL textures, and turn y-up view positions into SDL target rectangles.
 * Paths are relative, so enterResources must run before plainSheet.
 */
#include "BenchSupport.h"

#include <SDL_image.h>
#include <unistd.h>

#include "cocos2d.h"

void enterResources() {
    // The static local makes chdir run only on the first call; its result is ignored.
    static const bool inResources = chdir(GASROOM_SOURCE_RESOURCES) == 0;
    (void)inResources;
}

SDL_Texture* plainTexture(SDL_Renderer* renderer, const unsigned char* rgba, int width,
                          int height) {
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32,
                                             SDL_TEXTUREACCESS_STATIC, width, height);
    // The pitch of width * 4 assumes tightly packed rows of four bytes per pixel.
    SDL_UpdateTexture(texture, nullptr, rgba, width * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return texture;
}

SDL_Texture* plainSheet(SDL_Renderer* renderer) {
    SDL_Surface* loaded = IMG_Load("PicLib.picture");
    // The conversion makes the pixels RGBA32 whatever format was decoded, so plainTexture's 4-byte
    // pitch holds.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_Texture* sheet =
        plainTexture(renderer, static_cast<unsigned char*>(rgba->pixels), rgba->w, rgba->h);
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(loaded);
    return sheet;
}

SDL_Rect sheetRect(const char* frameName) {
    const cocos2d::Rect r =
        cocos2d::SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName)->getRect();
    return SDL_Rect{static_cast<int>(r.origin.x), static_cast<int>(r.origin.y),
                    static_cast<int>(r.size.width), static_cast<int>(r.size.height)};
}

SDL_Rect placeAt(int width, int height, float x, float y, float anchorX, float anchorY) {
    // For example, a 100 x 50 picture anchored at (0.5, 0.5) on (240, 320) gets left 240 - 50 =
    // 190 and top 640 - 320 - 25 = 295.
    return SDL_Rect{static_cast<int>(x - width * anchorX),
                    static_cast<int>(640 - y - height * (1 - anchorY)), width, height};
}

PlainText plainText(SDL_Renderer* renderer, const std::string& text,
                    const cocos2d::FontDefinition& font, float x, float y, float anchorX,
                    float anchorY) {
    cocos2d::TextImage image;
    cocos2d::Device::getTextureDataForText(text, font, image);
    PlainText out;
    out.texture = plainTexture(renderer, image.data.data(), image.width, image.height);
    out.place = placeAt(image.width, image.height, x, y, anchorX, anchorY);
    return out;
}

cocos2d::FontDefinition fontOf(const char* name, int size, int boxWidth, int boxHeight) {
    cocos2d::FontDefinition font;
    font.fontName = name;
    font.fontSize = size;
    font.dimensionWidth = boxWidth;
    font.dimensionHeight = boxHeight;
    return font;
}

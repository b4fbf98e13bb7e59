#include "BenchSupport.h"

#include <unistd.h>

void enterResources() {
    static const bool inResources = chdir(GASROOM_SOURCE_RESOURCES) == 0;
    (void)inResources;
}

SDL_Texture* plainTexture(SDL_Renderer* renderer, const unsigned char* rgba, int width,
                          int height) {
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32,
                                             SDL_TEXTUREACCESS_STATIC, width, height);
    SDL_UpdateTexture(texture, nullptr, rgba, width * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return texture;
}

// The sprite sheet reader over any bytes: a sheet's plist, then a NUL byte, then its picture
// (XML holds no NUL of its own). An input without a NUL has an empty picture.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "FuzzWorkspace.h"
#include "cocos2d.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto* nul = static_cast<const uint8_t*>(std::memchr(data, 0, size));
    const size_t plistSize = nul ? static_cast<size_t>(nul - data) : size;
    const uint8_t* picture = nul ? nul + 1 : data + size;
    FuzzWorkspace& workspace = FuzzWorkspace::get();
    const std::string plist = workspace.write("sheet.plist", data, plistSize);
    const std::string texture =
        workspace.write("sheet.picture", picture, static_cast<size_t>(data + size - picture));
    cocos2d::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(plist, texture);
    cocos2d::SpriteFrameCache::destroyInstance();
    cocos2d::AutoreleasePool::getInstance()->clear();
    cocos2d::TextureCache::getInstance()->removeAllTextures();
    return 0;
}

#include "platform/Image.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <cstring>
#include <memory>

#include "base/Log.h"
#include "platform/FileUtils.h"

namespace cocos2d {

namespace {
// The game's pictures are all PNG. Every other decoder SDL_image carries is left unreachable:
// the file is damaged or foreign, and those decoders trust their headers.
constexpr unsigned char kPngSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
// Signature, then the IHDR chunk's length and type, then its width and height.
constexpr size_t kPngHeaderLength = 24;
// Decoders allocate the whole picture from the header before reading a pixel. The largest
// picture the game has is its 2432 x 2708 sprite atlas; 8192 a side (256 MiB decoded) is room
// to spare without letting a damaged header claim gigabytes.
constexpr uint32_t kMaxSide = 8192;

uint32_t bigEndian32(const unsigned char* p) {
    return static_cast<uint32_t>(p[0]) << 24 | static_cast<uint32_t>(p[1]) << 16 |
           static_cast<uint32_t>(p[2]) << 8 | static_cast<uint32_t>(p[3]);
}
}  // namespace

bool Image::initWithImageFile(const std::string& path) {
    _filePath = FileUtils::getInstance()->fullPathForFilename(path);
    if (!FileUtils::getInstance()->isFileExist(path)) {
        log("image: cannot load %s: no such file", path.c_str());
        return false;
    }
    std::vector<unsigned char> bytes = FileUtils::getInstance()->getDataFromFile(path);
    return initWithImageData(bytes.data(), bytes.size(), path);
}

bool Image::initWithImageData(const unsigned char* data, size_t length, const std::string& name) {
    _width = _height = 0;
    _data.clear();
    if (data == nullptr || length == 0) {
        log("image: cannot load %s: no data", name.c_str());
        return false;
    }
    // The format comes from the bytes; the name's extension plays no part.
    if (length < kPngHeaderLength || std::memcmp(data, kPngSignature, sizeof kPngSignature) != 0) {
        log("image: cannot load %s: not a PNG picture", name.c_str());
        return false;
    }
    const uint32_t width = bigEndian32(data + 16);
    const uint32_t height = bigEndian32(data + 20);
    if (std::memcmp(data + 12, "IHDR", 4) != 0 || width == 0 || height == 0) {
        log("image: cannot load %s: damaged PNG header", name.c_str());
        return false;
    }
    if (width > kMaxSide || height > kMaxSide) {
        log("image: cannot load %s: %ux%u pixels is more than a picture may have (%u a side)",
            name.c_str(), width, height, kMaxSide);
        return false;
    }
    std::unique_ptr<SDL_RWops, int (*)(SDL_RWops*)> stream(
        SDL_RWFromConstMem(data, static_cast<int>(length)), &SDL_RWclose);
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> decoded(IMG_LoadPNG_RW(stream.get()),
                                                                 &SDL_FreeSurface);
    if (!decoded) {
        log("image: cannot load %s: %s", name.c_str(), IMG_GetError());
        return false;
    }
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> rgba(
        SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0), &SDL_FreeSurface);
    if (!rgba) {
        log("image: cannot load %s: %s", name.c_str(), SDL_GetError());
        return false;
    }
    _width = rgba->w;
    _height = rgba->h;
    const size_t rowBytes = static_cast<size_t>(_width) * 4;
    _data.resize(rowBytes * static_cast<size_t>(_height));
    const auto* pixels = static_cast<const unsigned char*>(rgba->pixels);
    for (int y = 0; y < _height; ++y) {
        std::memcpy(_data.data() + rowBytes * static_cast<size_t>(y),
                    pixels + static_cast<size_t>(rgba->pitch) * static_cast<size_t>(y), rowBytes);
    }
    return true;
}

}  // namespace cocos2d

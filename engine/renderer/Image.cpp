#include "renderer/Image.h"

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

void Image::SurfaceDeleter::operator()(SDL_Surface* surface) const {
    SDL_FreeSurface(surface);
}

const unsigned char* Image::getData() const {
    return _pixels ? static_cast<const unsigned char*>(_pixels->pixels) : nullptr;
}

PixelBuffer Image::takePixels() {
    SDL_Surface* surface = _pixels.release();
    _width = _height = 0;
    if (!surface) {
        return PixelBuffer(nullptr, [](unsigned char*) {});
    }
    // The buffer is the surface's own: it goes with the surface.
    return PixelBuffer(static_cast<unsigned char*>(surface->pixels),
                       [surface](unsigned char*) { SDL_FreeSurface(surface); });
}

bool Image::initWithImageFile(const std::string& path) {
    _filePath = FileUtils::getInstance()->fullPathForFilename(path);
    if (!FileUtils::getInstance()->isFileExist(path)) {
        _width = _height = 0;
        _pixels.reset();
        log("image: cannot load %s: no such file", path.c_str());
        return false;
    }
    // Decoded straight from the file: no copy of its bytes is held meanwhile.
    std::unique_ptr<SDL_RWops, int (*)(SDL_RWops*)> stream(SDL_RWFromFile(_filePath.c_str(), "rb"),
                                                           &SDL_RWclose);
    if (!stream) {
        _width = _height = 0;
        _pixels.reset();
        log("image: cannot load %s: %s", path.c_str(), SDL_GetError());
        return false;
    }
    return decode(stream.get(), path);
}

bool Image::initWithImageData(const unsigned char* data, size_t length, const std::string& name) {
    if (data == nullptr || length == 0) {
        _width = _height = 0;
        _pixels.reset();
        log("image: cannot load %s: no data", name.c_str());
        return false;
    }
    std::unique_ptr<SDL_RWops, int (*)(SDL_RWops*)> stream(
        SDL_RWFromConstMem(data, static_cast<int>(length)), &SDL_RWclose);
    return decode(stream.get(), name);
}

bool Image::decode(SDL_RWops* stream, const std::string& name) {
    _width = _height = 0;
    _pixels.reset();
    // The format comes from the bytes; the name's extension plays no part.
    unsigned char header[kPngHeaderLength];
    const size_t headerLength = SDL_RWread(stream, header, 1, sizeof header);
    if (headerLength < kPngHeaderLength ||
        std::memcmp(header, kPngSignature, sizeof kPngSignature) != 0) {
        log("image: cannot load %s: not a PNG picture", name.c_str());
        return false;
    }
    const uint32_t width = bigEndian32(header + 16);
    const uint32_t height = bigEndian32(header + 20);
    if (std::memcmp(header + 12, "IHDR", 4) != 0 || width == 0 || height == 0) {
        log("image: cannot load %s: damaged PNG header", name.c_str());
        return false;
    }
    if (width > kMaxSide || height > kMaxSide) {
        log("image: cannot load %s: %ux%u pixels is more than a picture may have (%u a side)",
            name.c_str(), width, height, kMaxSide);
        return false;
    }
    if (SDL_RWseek(stream, -static_cast<Sint64>(headerLength), RW_SEEK_CUR) < 0) {
        log("image: cannot load %s: %s", name.c_str(), SDL_GetError());
        return false;
    }
    std::unique_ptr<SDL_Surface, SurfaceDeleter> decoded(IMG_LoadPNG_RW(stream));
    if (!decoded) {
        log("image: cannot load %s: %s", name.c_str(), IMG_GetError());
        return false;
    }
    // A picture with alpha decodes as packed RGBA32 already; anything else is converted once.
    if (decoded->format->format != SDL_PIXELFORMAT_RGBA32 || decoded->pitch != decoded->w * 4) {
        decoded.reset(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0));
        if (!decoded) {
            log("image: cannot load %s: %s", name.c_str(), SDL_GetError());
            return false;
        }
    }
    _width = decoded->w;
    _height = decoded->h;
    _pixels = std::move(decoded);
    return true;
}

}  // namespace cocos2d

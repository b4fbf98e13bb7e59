/*
 * Counts live textures and their bytes in file-level statics, and gives every content change a
 * version taken from one global counter. Both init paths and updateWithData end in replaceContent,
 * which uncounts the old content, installs the new buffer and size, counts it and takes the next
 * version. releaseData and restoreData only move the pixel buffer and leave size, counters and
 * version as they are. The counters therefore follow the content whether the texture or a renderer
 * holds it.
 */
#include "renderer/Texture2D.h"

#include <cstring>
#include <utility>

#include "base/Log.h"
#include "renderer/Image.h"

namespace cocos2d {

namespace {
// Textures with a width above zero: each is counted from its first content until it is destroyed.
int s_liveTextures = 0;
// Versions are unique across all textures, so a version names one picture's content.
unsigned int s_lastVersion = 0;
long long s_liveBytes = 0;

// The bytes of a picture's content, wherever they are held.
long long contentBytes(int width, int height) {
    // Widened before multiplying so large sizes do not overflow int; 100 x 50 gives 20000 bytes.
    return static_cast<long long>(width) * height * 4;
}

}  // namespace

Texture2D::Texture2D() = default;

Texture2D::~Texture2D() {
    // A texture that never got content still has width 0 and was never counted.
    if (_width > 0) {
        --s_liveTextures;
        s_liveBytes -= contentBytes(_width, _height);
    }
}

int Texture2D::liveCount() {
    return s_liveTextures;
}

long long Texture2D::liveBytes() {
    return s_liveBytes;
}

bool Texture2D::initWithData(const unsigned char* rgba8, int width, int height) {
    return updateWithData(rgba8, width, height);
}

bool Texture2D::initWithImage(Image& image) {
    const int width = image.getWidth();
    const int height = image.getHeight();
    if (!image.getData() || width <= 0 || height <= 0) {
        log("Texture2D: no pixels or a size of %d x %d", width, height);
        return false;
    }
    // The image's buffer moves into the texture; no pixels are copied.
    replaceContent(image.takePixels(), width, height);
    return true;
}

bool Texture2D::updateWithData(const unsigned char* rgba8, int width, int height) {
    if (!rgba8 || width <= 0 || height <= 0) {
        log("Texture2D: no pixels or a size of %d x %d", width, height);
        return false;
    }
    const size_t length = static_cast<size_t>(width) * static_cast<size_t>(height) * 4;
    PixelBuffer copy = makePixelBuffer(width, height);
    std::memcpy(copy.get(), rgba8, length);
    replaceContent(std::move(copy), width, height);
    return true;
}

void Texture2D::replaceContent(PixelBuffer pixels, int width, int height) {
    if (_width > 0) {
        --s_liveTextures;
        s_liveBytes -= contentBytes(_width, _height);
    }
    _width = width;
    _height = height;
    _pixels = std::move(pixels);
    ++s_liveTextures;
    s_liveBytes += contentBytes(_width, _height);
    // Pre-increment, so the first version is 1 and never equals the 0 a fresh renderer handle
    // starts with.
    _version = ++s_lastVersion;
}

void Texture2D::releaseData() {
    // Size, version and counters stay: the content still exists in the renderer's copy.
    _pixels.reset();
}

void Texture2D::restoreData(PixelBuffer pixels) {
    _pixels = std::move(pixels);
}

}  // namespace cocos2d

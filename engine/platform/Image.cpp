#include "platform/Image.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <memory>

#include "base/Log.h"
#include "platform/FileUtils.h"

namespace cocos2d {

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
    // IMG_Load_RW sniffs the format from the bytes; the name's extension plays no part.
    SDL_RWops* stream = SDL_RWFromConstMem(data, static_cast<int>(length));
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> decoded(IMG_Load_RW(stream, 1),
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

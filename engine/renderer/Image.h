// A decoded picture: RGBA8, rows top-down, straight (not premultiplied) alpha. Only PNG, found
// from the content, never from the file name, and at most 8192 pixels a side. Leaves out the
// other formats, saving and compressed GPU formats.
#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "renderer/PixelBuffer.h"

struct SDL_RWops;
struct SDL_Surface;

namespace cocos2d {

class Image {
public:
    // False (and one log line naming the file) when the file is missing or not a picture.
    bool initWithImageFile(const std::string& path);
    // Decodes a picture held in memory; `name` only labels the log line.
    bool initWithImageData(const unsigned char* data, size_t length,
                           const std::string& name = "image data");

    int getWidth() const { return _width; }
    int getHeight() const { return _height; }
    const unsigned char* getData() const;
    // Hands the decoded pixels over (tightly packed rows); the image is empty afterwards.
    PixelBuffer takePixels();
    size_t getDataLen() const { return static_cast<size_t>(_width) * _height * 4; }
    bool hasPremultipliedAlpha() const { return false; }
    const std::string& getFilePath() const { return _filePath; }

private:
    struct SurfaceDeleter {
        void operator()(SDL_Surface* surface) const;
    };
    // Checks the signature and header size in the stream's first bytes, then decodes it.
    bool decode(SDL_RWops* stream, const std::string& name);

    int _width = 0;
    int _height = 0;
    // The decoded pixels, tightly packed RGBA32: the decoder's own surface where it gives that.
    std::unique_ptr<SDL_Surface, SurfaceDeleter> _pixels;
    std::string _filePath;
};

}  // namespace cocos2d

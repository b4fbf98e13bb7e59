// An RGBA8 picture (rows top-down, straight alpha). A decoded image's pixels are taken over, never
// copied. The texture holds its pixels only until a renderer has uploaded them (when first drawn
// or prepared, and again after a change); from then on the renderer's copy is the only one, handed
// back should that renderer go first. Leaves out pixel formats, mipmaps, PVR/ETC and initWithString
// (text is rendered elsewhere into RGBA buffers).
#pragma once

#include <memory>

#include "base/Ref.h"
#include "base/Types.h"
#include "renderer/PixelBuffer.h"

namespace cocos2d {

class Image;

class Texture2D : public Ref {
public:
    // What a renderer keeps for a texture (its GPU copy); freed with the texture.
    class Handle {
    public:
        virtual ~Handle() = default;
    };

    Texture2D();
    ~Texture2D() override;

    bool initWithData(const unsigned char* rgba8, int width, int height);
    // Takes over the image's pixels; the image is left empty. False (image untouched) when it
    // holds no picture.
    bool initWithImage(Image& image);
    // Replaces the pixels (and the size, for re-rendered text).
    bool updateWithData(const unsigned char* rgba8, int width, int height);

    int getPixelsWide() const { return _width; }
    int getPixelsHigh() const { return _height; }
    Size getContentSize() const {
        return Size(static_cast<float>(_width), static_cast<float>(_height));
    }
    // The pixels not yet handed to a renderer; null while a renderer's copy is the only one.
    const unsigned char* getData() const { return _pixels.get(); }
    // For the renderer: its copy now holds the pixels, so the texture lets its own go.
    void releaseData();
    // For a renderer that gives up its copy: the same pixels back (the version stays).
    void restoreData(PixelBuffer pixels);
    // Changes with every change of the pixels; never shared by two textures.
    unsigned int getVersion() const { return _version; }

    Handle* getHandle() const { return _handle.get(); }
    void setHandle(std::unique_ptr<Handle> handle) { _handle = std::move(handle); }

    // Live textures with pixels, and their bytes (the driver's stats).
    static int liveCount();
    static long long liveBytes();

private:
    // Counts the new content of the given size and gives it a new version.
    void replaceContent(PixelBuffer pixels, int width, int height);

    PixelBuffer _pixels;
    int _width = 0;
    int _height = 0;
    unsigned int _version = 0;
    std::unique_ptr<Handle> _handle;
};

}  // namespace cocos2d

// Textures by file path, decoded by content (a sprite sheet named "PicLib.picture" loads), and
// handed to the view's renderer as they load. One shared cache, emptied by the director's purge.
// Leaves out asynchronous loading, reloading after a lost GL context and the cached-texture report.
#pragma once

#include <string>
#include <unordered_map>

#include "base/Ref.h"
#include "base/RefPtr.h"
#include "renderer/Texture2D.h"

namespace cocos2d {

class Image;

class TextureCache : public Ref {
public:
    static TextureCache* getInstance();
    // Releases every texture the cache holds; the next getInstance starts empty.
    static void destroyInstance();

    // The cached texture for the file, or a new one; null (logged by the decoder) when the file
    // is missing or not a picture.
    Texture2D* addImage(const std::string& path);
    // Caches a decoded picture under the key, taking over its pixels (the image is left empty);
    // an existing entry for the key wins and the image keeps its pixels.
    Texture2D* addImage(Image* image, const std::string& key);
    Texture2D* getTextureForKey(const std::string& key) const;
    void removeAllTextures();
    size_t getTextureCount() const { return _textures.size(); }

    ~TextureCache() override;

private:
    TextureCache() = default;

    std::unordered_map<std::string, RefPtr<Texture2D>> _textures;
};

}  // namespace cocos2d

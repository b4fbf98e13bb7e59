/*
 * Keeps one lazily created, shared map from keys to textures held by RefPtr. The path form of
 * addImage resolves the full path first, so two spellings of one file share an entry. It then
 * decodes into a stack Image and passes it to the keyed form. The keyed form builds the texture,
 * stores it and has the current renderer prepare it at once. destroyInstance releases the cache,
 * whose destructor empties the map.
 */
#include "renderer/TextureCache.h"

#include "base/Director.h"
#include "platform/FileUtils.h"
#include "renderer/Image.h"
#include "renderer/Renderer.h"
#include "renderer/Texture2D.h"

namespace cocos2d {

namespace {
TextureCache* s_cache = nullptr;
}  // namespace

TextureCache* TextureCache::getInstance() {
    if (!s_cache) {
        // Created on the first call; destroyInstance clears the pointer so a later call makes a
        // fresh cache.
        s_cache = new TextureCache();
    }
    return s_cache;
}

void TextureCache::destroyInstance() {
    if (s_cache) {
        // Drops the reference from new; the destructor then clears the map and with it each
        // entry's texture reference.
        s_cache->release();
        s_cache = nullptr;
    }
}

TextureCache::~TextureCache() {
    removeAllTextures();
}

Texture2D* TextureCache::addImage(const std::string& path) {
    const std::string fullPath = FileUtils::getInstance()->fullPathForFilename(path);
    if (Texture2D* cached = getTextureForKey(fullPath)) {
        return cached;
    }
    Image image;
    if (!image.initWithImageFile(fullPath)) {
        return nullptr;
    }
    // The stack image only lends its pixels; once the texture takes them it is left empty and dies
    // here.
    return addImage(&image, fullPath);
}

Texture2D* TextureCache::addImage(Image* image, const std::string& key) {
    if (Texture2D* cached = getTextureForKey(key)) {
        return cached;
    }
    if (!image) {
        return nullptr;
    }
    auto* texture = new Texture2D();
    if (!texture->initWithImage(*image)) {
        texture->release();
        return nullptr;
    }
    // A failed init released the texture above; on success the map entry takes it over through
    // adopt, and the returned pointer is borrowed from that entry.
    _textures.emplace(key, RefPtr<Texture2D>::adopt(texture));
    // Files are the large pictures (the sprite sheet): their decoded pixels should not wait for
    // the first frame beside the renderer's copy.
    if (Renderer* renderer = Director::getInstance()->getRenderer()) {
        // With no renderer yet, the texture keeps its pixels until it is first drawn.
        renderer->prepare(texture);
    }
    return texture;
}

Texture2D* TextureCache::getTextureForKey(const std::string& key) const {
    const auto it = _textures.find(key);
    return it == _textures.end() ? nullptr : it->second.get();
}

void TextureCache::removeAllTextures() {
    _textures.clear();
}

}  // namespace cocos2d

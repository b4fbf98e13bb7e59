// Named sprite frames read from sprite sheet plists (formats 0 to 3, trimmed, rotated and
// aliased frames). One shared cache, emptied by the director's purge. Leaves out removing
// single frames or sheets and plists that name their own texture.
#pragma once

#include <set>
#include <string>
#include <unordered_map>

#include "2d/SpriteFrame.h"
#include "base/Ref.h"
#include "base/RefPtr.h"
#include "base/Value.h"

namespace cocos2d {

class Texture2D;

class SpriteFrameCache : public Ref {
public:
    static SpriteFrameCache* getInstance();
    // Releases every frame; the next getInstance starts empty.
    static void destroyInstance();

    // Loads the texture (decoded by content) and the frames; a plist already loaded, a missing
    // texture or a missing plist adds nothing. A name already cached keeps its first frame. A
    // frame outside its texture, or with an absurd untrimmed size or offset, is skipped with a
    // log line.
    void addSpriteFramesWithFile(const std::string& plist, const std::string& textureFile);
    void addSpriteFramesWithDictionary(const ValueMap& dictionary, Texture2D* texture);
    void addSpriteFrame(SpriteFrame* frame, const std::string& name);
    // The frame, or the frame an alias names; null for an unknown name.
    SpriteFrame* getSpriteFrameByName(const std::string& name) const;
    void removeSpriteFrames();

    ~SpriteFrameCache() override;

private:
    SpriteFrameCache() = default;

    std::unordered_map<std::string, RefPtr<SpriteFrame>> _frames;
    std::unordered_map<std::string, std::string> _aliases;
    std::set<std::string> _loadedPlists;
};

}  // namespace cocos2d

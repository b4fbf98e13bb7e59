/*
 * Turns sprite sheet plist dictionaries into named sprite frames and looks them up by name or
 * alias. addSpriteFramesWithFile loads the texture and the plist. addSpriteFramesWithDictionary
 * then reads the format from metadata, extracts each frame's geometry with geometryOf, drops it
 * unless fits accepts it, and hands it to addSpriteFrame. The aliases map holds only names, so an
 * alias whose target name is not in the frames map yields null. The loaded-plist set stops a
 * second load of the same file, and removeSpriteFrames empties all three containers together.
 */
#include "2d/SpriteFrameCache.h"

#include <cmath>
#include <cstdlib>
#include <vector>

#include "2d/SpriteFrame.h"
#include "base/Log.h"
#include "platform/FileUtils.h"
#include "renderer/Texture2D.h"
#include "renderer/TextureCache.h"

namespace cocos2d {

namespace {
// The one shared cache, created by the first getInstance and dropped by destroyInstance.
SpriteFrameCache* s_cache = nullptr;

// The numbers of a plist geometry string such as "{{1,2},{3,4}}", in order.
std::vector<float> numbersOf(const std::string& text) {
    // Scans left to right, and every sign, dot or digit starts a strtof attempt. For
    // "{{1,2},{3,4}}" the braces and commas are skipped and the result is 1, 2, 3, 4.
    std::vector<float> numbers;
    const char* p = text.c_str();
    while (*p) {
        if (*p == '-' || *p == '+' || *p == '.' || (*p >= '0' && *p <= '9')) {
            char* end = nullptr;
            numbers.push_back(std::strtof(p, &end));
            // When strtof converts nothing it leaves end at p, so stepping one character keeps the
            // scan from looping forever.
            if (end == p) {
                ++p;
            } else {
                p = end;
            }
        } else {
            ++p;
        }
    }
    return numbers;
}

float numberAt(const std::vector<float>& numbers, size_t index) {
    // Missing numbers read as 0, so a short or empty string gives a zero rect, point or size.
    return index < numbers.size() ? numbers[index] : 0.0f;
}

Rect rectFromString(const std::string& text) {
    const std::vector<float> n = numbersOf(text);
    return Rect(numberAt(n, 0), numberAt(n, 1), numberAt(n, 2), numberAt(n, 3));
}

Vec2 pointFromString(const std::string& text) {
    const std::vector<float> n = numbersOf(text);
    return Vec2(numberAt(n, 0), numberAt(n, 1));
}

Size sizeFromString(const std::string& text) {
    const std::vector<float> n = numbersOf(text);
    return Size(numberAt(n, 0), numberAt(n, 1));
}

const Value& valueAt(const ValueMap& map, const std::string& key) {
    // Absent keys resolve to one static default Value, so the returned reference stays valid after
    // the call.
    static const Value none;
    const auto it = map.find(key);
    return it == map.end() ? none : it->second;
}

struct FrameGeometry {
    Rect rect;
    bool rotated = false;
    Vec2 offset;
    Size originalSize;
};

// Format 0 stores a plain number per field, while formats 1 and 2 store brace strings. The default
// branch serves format 3, since the caller rejects every other value before calling this.
FrameGeometry geometryOf(const ValueMap& f, int format) {
    FrameGeometry g;
    switch (format) {
        case 0:
            g.rect = Rect(valueAt(f, "x").asFloat(), valueAt(f, "y").asFloat(),
                          valueAt(f, "width").asFloat(), valueAt(f, "height").asFloat());
            g.offset = Vec2(valueAt(f, "offsetX").asFloat(), valueAt(f, "offsetY").asFloat());
            // The untrimmed size is taken as an absolute value, so a negative width in the file
            // still gives a positive size.
            g.originalSize = Size(std::fabs(valueAt(f, "originalWidth").asFloat()),
                                  std::fabs(valueAt(f, "originalHeight").asFloat()));
            break;
        case 1:
        case 2:
            g.rect = rectFromString(valueAt(f, "frame").asString());
            // Format 1 frames are never rotated, whatever their rotated key says.
            g.rotated = format == 2 && valueAt(f, "rotated").asBool();
            g.offset = pointFromString(valueAt(f, "offset").asString());
            g.originalSize = sizeFromString(valueAt(f, "sourceSize").asString());
            break;
        default: {
            const Size size = sizeFromString(valueAt(f, "spriteSize").asString());
            const Rect textureRect = rectFromString(valueAt(f, "textureRect").asString());
            // The origin comes from textureRect, but the width and height come from spriteSize.
            g.rect = Rect(textureRect.origin.x, textureRect.origin.y, size.width, size.height);
            g.rotated = valueAt(f, "textureRotated").asBool();
            g.offset = pointFromString(valueAt(f, "spriteOffset").asString());
            g.originalSize = sizeFromString(valueAt(f, "spriteSourceSize").asString());
            break;
        }
    }
    return g;
}

// A frame's untrimmed size and offset stay within twice the largest picture side the engine
// decodes (8192): past that the file is damaged, not a sprite.
constexpr float kMaxFrameExtent = 16384;

// False for NaN too.
bool within(float value, float low, float high) {
    // Both bounds are inclusive.
    return value >= low && value <= high;
}

// The frame lies inside its texture (a turned frame takes its width down the atlas), and its
// untrimmed size and offset are plausible.
bool fits(const FrameGeometry& g, const Texture2D* texture) {
    // With no texture the atlas bounds fall back to kMaxFrameExtent, so frames for a null texture
    // still get a bounds check.
    const float textureWidth =
        texture ? static_cast<float>(texture->getPixelsWide()) : kMaxFrameExtent;
    const float textureHeight =
        texture ? static_cast<float>(texture->getPixelsHigh()) : kMaxFrameExtent;
    // A rotated frame spans its height across the atlas and its width down it. Example: a 20x40
    // rect at (100,0) in a 128x64 texture leaves 28 across. Unrotated it needs 20 and passes;
    // rotated it needs 40 and is rejected.
    const float across = g.rotated ? g.rect.size.height : g.rect.size.width;
    const float down = g.rotated ? g.rect.size.width : g.rect.size.height;
    return within(g.rect.origin.x, 0, textureWidth) && within(g.rect.origin.y, 0, textureHeight) &&
           within(across, 0, textureWidth - g.rect.origin.x) &&
           within(down, 0, textureHeight - g.rect.origin.y) &&
           within(g.originalSize.width, 0, kMaxFrameExtent) &&
           within(g.originalSize.height, 0, kMaxFrameExtent) &&
           within(g.offset.x, -kMaxFrameExtent, kMaxFrameExtent) &&
           within(g.offset.y, -kMaxFrameExtent, kMaxFrameExtent);
}
}  // namespace

SpriteFrameCache* SpriteFrameCache::getInstance() {
    // The first call creates the cache; later calls return the same object until destroyInstance.
    if (!s_cache) {
        s_cache = new SpriteFrameCache();
    }
    return s_cache;
}

void SpriteFrameCache::destroyInstance() {
    if (s_cache) {
        // The cache is a Ref, so it is released rather than deleted. When that frees it, the
        // destructor empties every map.
        s_cache->release();
        s_cache = nullptr;
    }
}

SpriteFrameCache::~SpriteFrameCache() {
    removeSpriteFrames();
}

void SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist,
                                               const std::string& textureFile) {
    // The check is keyed on the plist path alone, so a later call naming another texture for the
    // same plist is ignored.
    if (_loadedPlists.count(plist)) {
        return;
    }
    Texture2D* texture = TextureCache::getInstance()->addImage(textureFile);
    if (!texture) {
        log("SpriteFrameCache: no texture '%s' for '%s'", textureFile.c_str(), plist.c_str());
        return;
    }
    // An empty dictionary adds nothing and leaves the plist unmarked, so a later call tries it
    // again.
    const ValueMap dictionary = FileUtils::getInstance()->getValueMapFromFile(plist);
    if (dictionary.empty()) {
        return;
    }
    addSpriteFramesWithDictionary(dictionary, texture);
    // Marked once the dictionary was read, even when every frame was skipped. A missing texture
    // returns earlier and leaves the plist unmarked.
    _loadedPlists.insert(plist);
}

void SpriteFrameCache::addSpriteFramesWithDictionary(const ValueMap& dictionary,
                                                     Texture2D* texture) {
    const ValueMap& metadata = valueAt(dictionary, "metadata").asValueMap();
    // Only formats 0 to 3 are read; any other value adds no frames from this dictionary.
    const int format = valueAt(metadata, "format").asInt();
    if (format < 0 || format > 3) {
        log("SpriteFrameCache: sprite sheet format %d is not supported", format);
        return;
    }
    for (const auto& entry : valueAt(dictionary, "frames").asValueMap()) {
        // An existing name keeps its first frame. The duplicate is not parsed, and its aliases are
        // not registered.
        if (_frames.count(entry.first)) {
            continue;
        }
        const ValueMap& fields = entry.second.asValueMap();
        const FrameGeometry g = geometryOf(fields, format);
        if (!fits(g, texture)) {
            log("SpriteFrameCache: frame '%s' lies outside its texture or has an impossible "
                "size or offset; skipped",
                entry.first.c_str());
            continue;
        }
        SpriteFrame* frame =
            SpriteFrame::createWithTexture(texture, g.rect, g.rotated, g.offset, g.originalSize);
        addSpriteFrame(frame, entry.first);
        if (format == 3) {
            for (const Value& alias : valueAt(fields, "aliases").asValueVector()) {
                // emplace keeps the first target an alias was given. The alias points at the
                // frame's name, not at the frame object.
                _aliases.emplace(alias.asString(), entry.first);
            }
        }
    }
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
    // A null frame or a name already taken is ignored, so a cached frame is never replaced here.
    if (!frame || _frames.count(name)) {
        return;
    }
    frame->setName(name);
    _frames.emplace(name, RefPtr<SpriteFrame>(frame));
}

// Direct names win over aliases. An alias resolves one step only, to a name that must still be in
// the frames map.
SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) const {
    auto it = _frames.find(name);
    if (it == _frames.end()) {
        const auto alias = _aliases.find(name);
        if (alias == _aliases.end()) {
            return nullptr;
        }
        it = _frames.find(alias->second);
        if (it == _frames.end()) {
            return nullptr;
        }
    }
    return it->second.get();
}

void SpriteFrameCache::removeSpriteFrames() {
    // Clearing the loaded-plist set as well lets the same plists load again afterwards.
    _frames.clear();
    _aliases.clear();
    _loadedPlists.clear();
}

}  // namespace cocos2d

/*
 * Checks the sprite frame cache against fixture sheets in formats 0 to 3 and against its lookup
 * rules. The parameterised test loads one format with load(), which pairs that format's plist with
 * the shared 16-pixel-wide sheet.picture, then compares each expected frame's rect, rotation,
 * offset, original size, name and texture. Formats 0 and 1 are checked for plain and trim only, 2
 * and 3 also for the rotated arrow. The fixed tests cover unknown names, aliases, a name loaded
 * twice, a missing texture, damaged entries and purging through the director.
 */
#include <ostream>
#include <string>
#include <vector>

#include "EngineTest.h"
#include "LogCapture.h"

USING_NS_CC;

namespace {
const std::string kSheets = std::string(GASROOM_TEST_FIXTURES) + "/sheets/";

struct ExpectedFrame {
    const char* name;
    Rect rect;
    bool rotated;
    Vec2 offset;
    Size originalSize;
};

const ExpectedFrame kPlain{"plain", Rect(0, 0, 4, 2), false, Vec2(0, 0), Size(4, 2)};
// A 2 x 2 picture at (4, 0) on the sheet, cut from a 6 x 6 box and placed (1, -1) off that box's
// centre.
const ExpectedFrame kTrim{"trim", Rect(4, 0, 2, 2), false, Vec2(1, -1), Size(6, 6)};
const ExpectedFrame kArrow{"arrow", Rect(8, 0, 12, 8), true, Vec2(0, 0), Size(12, 8)};

struct SheetCase {
    int format;
    std::vector<ExpectedFrame> frames;
};

void PrintTo(const SheetCase& sheet, std::ostream* out) {
    *out << "format " << sheet.format;
}
}  // namespace

class SpriteFrameCacheTest : public EngineTest, public ::testing::WithParamInterface<SheetCase> {
protected:
    static SpriteFrameCache* cache() { return SpriteFrameCache::getInstance(); }
    static void load(int format) {
        cache()->addSpriteFramesWithFile(
            kSheets + "sheet_format" + std::to_string(format) + ".plist",
            kSheets + "sheet.picture");
    }
};

TEST_P(SpriteFrameCacheTest, AddSpriteFramesWithFile_ReadsEveryFrameOfTheFormat) {
    load(GetParam().format);
    for (const ExpectedFrame& want : GetParam().frames) {
        SCOPED_TRACE(want.name);
        SpriteFrame* frame = cache()->getSpriteFrameByName(want.name);
        ASSERT_NE(frame, nullptr);
        EXPECT_TRUE(frame->getRect().equals(want.rect));
        EXPECT_EQ(frame->isRotated(), want.rotated);
        EXPECT_EQ(frame->getOffset(), want.offset);
        EXPECT_EQ(frame->getOriginalSize(), want.originalSize);
        EXPECT_EQ(frame->getName(), want.name);
        ASSERT_NE(frame->getTexture(), nullptr);
        // Every frame shares the one 16-pixel-wide sheet texture.
        EXPECT_EQ(frame->getTexture()->getPixelsWide(), 16);
    }
}

INSTANTIATE_TEST_SUITE_P(Formats, SpriteFrameCacheTest,
                         ::testing::Values(SheetCase{0, {kPlain, kTrim}},
                                           SheetCase{1, {kPlain, kTrim}},
                                           SheetCase{2, {kPlain, kTrim, kArrow}},
                                           SheetCase{3, {kPlain, kTrim, kArrow}}),
                         [](const ::testing::TestParamInfo<SheetCase>& param) {
                             return "Format" + std::to_string(param.param.format);
                         });

using SpriteFrameLookupTest = SpriteFrameCacheTest;

TEST_F(SpriteFrameLookupTest, GetSpriteFrameByName_UnknownNameIsNullAndSilent) {
    load(3);
    LogCapture log;
    EXPECT_EQ(cache()->getSpriteFrameByName("no-such-frame"), nullptr);
    // A miss returns nullptr and writes no log line.
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(SpriteFrameLookupTest, GetSpriteFrameByName_AliasGivesTheAliasedFrame) {
    load(3);
    // An alias returns the same frame object as the name it points to.
    EXPECT_EQ(cache()->getSpriteFrameByName("trim-alias"), cache()->getSpriteFrameByName("trim"));
}

TEST_F(SpriteFrameLookupTest, AddSpriteFramesWithFile_KeepsTheFirstFrameOfAName) {
    load(2);
    SpriteFrame* first = cache()->getSpriteFrameByName("arrow");
    // The second sheet's arrow does not replace the one already cached.
    load(3);
    EXPECT_EQ(cache()->getSpriteFrameByName("arrow"), first);
}

TEST_F(SpriteFrameLookupTest, AddSpriteFramesWithFile_MissingTextureAddsNothing) {
    LogCapture log;
    cache()->addSpriteFramesWithFile(kSheets + "sheet_format3.plist", kSheets + "absent.picture");
    EXPECT_EQ(cache()->getSpriteFrameByName("plain"), nullptr);
    EXPECT_FALSE(log.lines.empty());
}

TEST_F(SpriteFrameLookupTest, AddSpriteFramesWithFile_SkipsImpossibleFramesWithALogLineEach) {
    LogCapture log;
    cache()->addSpriteFramesWithFile(std::string(GASROOM_TEST_FIXTURES) + "/damaged/frames.plist",
                                     kSheets + "sheet.picture");
    EXPECT_NE(cache()->getSpriteFrameByName("good"), nullptr);
    for (const char* name :
         {"wide", "unknown", "negative", "outside", "turnedOutside", "hugeSource", "farOffset"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(cache()->getSpriteFrameByName(name), nullptr);
        // Each bad frame is named in quotes in exactly one log line; seven lines in all means the
        // good frame logged nothing.
        EXPECT_EQ(log.countContaining(std::string("'") + name + "'"), 1u);
    }
    EXPECT_EQ(log.lines.size(), 7u);
}

TEST_F(SpriteFrameLookupTest, DirectorPurge_EmptiesFrameAndTextureCaches) {
    load(3);
    const int texturesBefore = Texture2D::liveCount();
    EXPECT_EQ(TextureCache::getInstance()->getTextureCount(), 1u);
    Director::destroyInstance();
    EXPECT_EQ(cache()->getSpriteFrameByName("plain"), nullptr);
    EXPECT_EQ(TextureCache::getInstance()->getTextureCount(), 0u);
    // The one cached sheet texture is released by the purge, so exactly one live texture goes
    // away.
    EXPECT_EQ(Texture2D::liveCount(), texturesBefore - 1);
}

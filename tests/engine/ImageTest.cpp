/*
 * Checks picture decoding. PNG is recognised by its content rather than its extension and decoded
 * to packed, unpremultiplied RGBA rows, whether read from a file or from memory. A texture takes
 * over the decoded buffer without copying it, and anything else is refused with one log line
 * naming the file and the reason.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "LogCapture.h"
#include "platform/FileUtils.h"
#include "renderer/Image.h"
#include "renderer/Texture2D.h"
#include "renderer/TextureCache.h"

using namespace cocos2d;

namespace {
const std::string kFixtures = GASROOM_TEST_FIXTURES;
}

TEST(Image, DecodesAPngByContentWhateverItsName) {
    Image image;
    ASSERT_TRUE(image.initWithImageFile(kFixtures + "/tiny.picture"));
    ASSERT_EQ(image.getWidth(), 3);
    ASSERT_EQ(image.getHeight(), 2);
    // 3 wide by 2 high at 4 bytes a pixel gives 24 bytes.
    ASSERT_EQ(image.getDataLen(), 3u * 2u * 4u);
    const unsigned char* p = image.getData();
    // Top row first, RGBA order, alpha not premultiplied.
    const unsigned char expected[] = {255, 0,   0,   255, 0, 255, 0, 255, 0, 0, 255, 255,
                                      255, 255, 255, 128, 0, 0,   0, 255, 0, 0, 0,   0};
    // The second row holds half-transparent white, opaque black and fully transparent black, so
    // premultiplied data would not match these bytes.
    for (size_t i = 0; i < sizeof expected; ++i) {
        EXPECT_EQ(p[i], expected[i]) << "byte " << i;
    }
    EXPECT_FALSE(image.hasPremultipliedAlpha());
}

// The sprite sheet decodes to 26 MB: a second copy of it would be touched for nothing.
TEST(Image, ATextureTakesOverTheDecodedPixelsWithoutACopy) {
    Image image;
    ASSERT_TRUE(image.initWithImageFile(kFixtures + "/tiny.picture"));
    const unsigned char* decoded = image.getData();
    const std::vector<unsigned char> bytes(decoded, decoded + image.getDataLen());
    Texture2D* texture = TextureCache::getInstance()->addImage(&image, "tiny");
    ASSERT_NE(texture, nullptr);
    // The texture must point at the very buffer the image decoded into, and the image must be left
    // empty afterwards.
    EXPECT_EQ(texture->getData(), decoded);
    EXPECT_TRUE(std::equal(bytes.begin(), bytes.end(), texture->getData()));
    EXPECT_EQ(texture->getPixelsWide(), 3);
    EXPECT_EQ(texture->getPixelsHigh(), 2);
    EXPECT_EQ(image.getData(), nullptr);
    EXPECT_EQ(image.getWidth(), 0);

    // A key already cached leaves a second image its pixels.
    Image again;
    ASSERT_TRUE(again.initWithImageFile(kFixtures + "/tiny.picture"));
    // For a key already cached, addImage returns the cached texture and does not take the second
    // image's buffer.
    EXPECT_EQ(TextureCache::getInstance()->addImage(&again, "tiny"), texture);
    EXPECT_NE(again.getData(), nullptr);
    // Dropping the cache keeps the texture keyed "tiny" from carrying into other tests.
    TextureCache::destroyInstance();
}

TEST(Image, DecodesFromMemory) {
    std::vector<unsigned char> bytes =
        FileUtils::getInstance()->getDataFromFile(kFixtures + "/dot.png");
    Image image;
    ASSERT_TRUE(image.initWithImageData(bytes.data(), bytes.size()));
    EXPECT_EQ(image.getWidth(), 4);
    // With a width of 4, index (1 * 4 + 1) * 4 + 3 = 23 is the alpha byte of the pixel at row 1,
    // column 1, and index 3 is the alpha of the first pixel.
    EXPECT_EQ(image.getData()[(1 * 4 + 1) * 4 + 3], 255);
    EXPECT_EQ(image.getData()[3], 0);
}

// Pictures without an alpha channel come out as the same packed RGBA rows, opaque, whether read
// from a file or from memory.
TEST(Image, PicturesWithoutAlphaDecodeToOpaqueRgba) {
    const unsigned char expected[] = {255, 0,   0,   255, 0, 255, 0, 255, 0,   0,   255, 255,
                                      255, 255, 255, 255, 0, 0,   0, 255, 128, 128, 128, 255};
    // A picture without an alpha channel and one with a palette must decode to the same 24 bytes,
    // with alpha forced to 255.
    for (const char* name : {"tiny_rgb.png", "tiny_palette.png"}) {
        const std::string path = kFixtures + "/" + name;
        const std::vector<unsigned char> bytes = FileUtils::getInstance()->getDataFromFile(path);
        Image fromFile;
        Image fromMemory;
        ASSERT_TRUE(fromFile.initWithImageFile(path)) << name;
        ASSERT_TRUE(fromMemory.initWithImageData(bytes.data(), bytes.size(), name)) << name;
        for (const Image* image : {&fromFile, &fromMemory}) {
            ASSERT_EQ(image->getDataLen(), sizeof expected) << name;
            EXPECT_TRUE(std::equal(expected, expected + sizeof expected, image->getData())) << name;
        }
    }
}

// Only PNG is decoded: the other decoders trust their headers, and a damaged or foreign file
// must not reach them. A PNG header is checked before anything is allocated from it.
TEST(Image, RefusesWhatIsNotAPlausiblePng) {
    struct Case {
        const char* file;
        const char* reason;
    };
    const Case cases[] = {
        {"picture.bmp", "not a PNG"},         {"picture.xpm", "not a PNG"},
        {"picture.svg", "not a PNG"},         {"picture.pcx", "not a PNG"},
        {"picture.xcf", "not a PNG"},         {"headless.png", "damaged PNG header"},
        {"huge.png", "100000x100000 pixels"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        LogCapture log;
        Image image;
        // These fixtures sit in the damaged subfolder, and the one log line must name both the
        // file and its case's reason string.
        EXPECT_FALSE(image.initWithImageFile(kFixtures + "/damaged/" + c.file));
        EXPECT_EQ(image.getWidth(), 0);
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_NE(log.lines[0].find(c.file), std::string::npos);
        EXPECT_NE(log.lines[0].find(c.reason), std::string::npos) << log.lines[0];
    }
}

TEST(Image, FailureIsFalseWithOneLogLineNamingTheFile) {
    // The plist is a readable file that is not a picture, and the other name does not exist; both
    // must fail the same way.
    for (const char* name : {"values.plist", "missing.picture"}) {
        SCOPED_TRACE(name);
        LogCapture log;
        Image image;
        EXPECT_FALSE(image.initWithImageFile(kFixtures + "/" + name));
        EXPECT_EQ(image.getWidth(), 0);
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_NE(log.lines[0].find(name), std::string::npos);
    }
}

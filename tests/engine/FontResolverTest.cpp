/*
 * Checks how the game's font family names resolve to face files. Each name must give the expected
 * first face and embolden flag, two spellings of a name must share one family, and characters a
 * face lacks must fall back to a face with Chinese glyphs.
 */
#include <gtest/gtest.h>

#include "text/FontResolver.h"

using namespace cocos2d;

namespace {

std::string fileName(const std::string& path) {
    // With no slash, rfind gives npos and npos + 1 wraps to 0, so a bare name comes back whole.
    return path.substr(path.rfind('/') + 1);
}

}  // namespace

// Runs with the resources folder as the current directory, where the game's fonts.conf lies.
TEST(FontResolver, MapsTheGamesFamilyNamesToFacesOfMatchingCharacter) {
    struct Case {
        const char* name;
        const char* file;
        bool embolden;
    };
    // Each escaped byte-string name expects the same file and flag as the UTF-8 name listed just
    // above it.
    const Case cases[] = {
        {"楷体", "gkai00mp.ttf", false},
        {"\xBF\xAC\xCC\xE5", "gkai00mp.ttf", false},
        {"黑体", "wqy-microhei.ttc", false},
        {"\xBA\xDA\xCC\xE5", "wqy-microhei.ttc", false},
        {"华文琥珀", "wqy-zenhei.ttc", true},
        {"\xBB\xAA\xCE\xC4\xE7\xFA\xE7\xEA", "wqy-zenhei.ttc", true},
        {"Marker Felt", "SmileySans-Oblique.ttf", false},
        {"Arial", "LiberationSans-Regular.ttf", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const FontResolver::Family& family = FontResolver::getInstance()->family(c.name);
        ASSERT_FALSE(family.faces.empty());
        EXPECT_EQ(fileName(family.faces.front().file), c.file);
        EXPECT_EQ(family.embolden, c.embolden);
    }
}

TEST(FontResolver, GbkAndUtf8NamesShareOneFamily) {
    FontResolver* resolver = FontResolver::getInstance();
    // Addresses are compared, so both spellings must return the very same Family object, not two
    // equal ones.
    EXPECT_EQ(&resolver->family("\xBA\xDA\xCC\xE5"), &resolver->family("黑体"));
}

TEST(FontResolver, CharactersMissingFromTheFaceFallBackToAChineseFace) {
    FontResolver* resolver = FontResolver::getInstance();
    const FontResolver::Family& arial = resolver->family("Arial");
    // faceFor returns an index into faces, and a Latin letter must stay on the family's own first
    // face, index 0.
    EXPECT_EQ(resolver->faceFor(arial, U'A'), 0u);
    const size_t chinese = resolver->faceFor(arial, U'毒');
    ASSERT_GT(chinese, 0u);
    ASSERT_LT(chinese, arial.faces.size());
    EXPECT_NE(fileName(arial.faces[chinese].file), "LiberationSans-Regular.ttf");
    // Unknown names still end on a face that has Chinese.
    const FontResolver::Family& unknown = resolver->family("No Such Family");
    ASSERT_FALSE(unknown.faces.empty());
    EXPECT_LT(resolver->faceFor(unknown, U'毒'), unknown.faces.size());
}

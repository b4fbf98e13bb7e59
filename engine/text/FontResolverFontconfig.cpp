// The family lookup on systems with fontconfig: the game's alias file maps its Windows family
// names to installed faces, and fontconfig's sorted fallback list fills in missing characters.
#include <fontconfig/fontconfig.h>

#include "base/Log.h"
#include "platform/FileUtils.h"
#include "text/FontResolver.h"

namespace cocos2d {

namespace {

// The alias file that maps the game's family names; loaded once, from an absolute path (a
// relative one would be looked up in fontconfig's own folder).
constexpr const char* kAliasFile = "fonts.conf";

}  // namespace

struct FontResolver::Coverage {
    std::vector<FcCharSet*> charsets;  // one per face, owned
    ~Coverage() {
        for (FcCharSet* set : charsets) {
            FcCharSetDestroy(set);
        }
    }
};

void FontResolver::CoverageDeleter::operator()(Coverage* coverage) const {
    delete coverage;
}

FontResolver::FontResolver() {
    FcInit();
    FileUtils* files = FileUtils::getInstance();
    if (files->isFileExist(kAliasFile)) {
        const std::string path = files->fullPathForFilename(kAliasFile);
        if (!FcConfigParseAndLoad(FcConfigGetCurrent(),
                                  reinterpret_cast<const FcChar8*>(path.c_str()), FcFalse)) {
            log("fonts: cannot load %s", path.c_str());
        }
    }
}

FontResolver::~FontResolver() {
    // Our charsets first: fontconfig's own data goes with FcFini, which the leak checker wants.
    _coverage.clear();
    FcFini();
}

FontResolver::CoveragePtr FontResolver::lookUp(Family& family) {
    CoveragePtr coverage(new Coverage());
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.name.c_str()));
    FcPatternAddString(pattern, FC_LANG, reinterpret_cast<const FcChar8*>("zh-cn"));
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcBool embolden = FcFalse;
    if (FcPatternGetBool(pattern, FC_EMBOLDEN, 0, &embolden) == FcResultMatch) {
        family.embolden = embolden == FcTrue;
    }
    FcResult status = FcResultNoMatch;
    // Trimmed: only faces that add characters the earlier ones lack.
    FcFontSet* sorted = FcFontSort(nullptr, pattern, FcTrue, nullptr, &status);
    for (int i = 0; sorted && i < sorted->nfont; ++i) {
        FcChar8* file = nullptr;
        int index = 0;
        FcCharSet* charset = nullptr;
        if (FcPatternGetString(sorted->fonts[i], FC_FILE, 0, &file) != FcResultMatch) {
            continue;
        }
        FcPatternGetInteger(sorted->fonts[i], FC_INDEX, 0, &index);
        FcPatternGetCharSet(sorted->fonts[i], FC_CHARSET, 0, &charset);
        family.faces.push_back(FontFace{reinterpret_cast<const char*>(file), index});
        coverage->charsets.push_back(charset ? FcCharSetCopy(charset) : FcCharSetCreate());
    }
    if (sorted) {
        FcFontSetDestroy(sorted);
    }
    FcPatternDestroy(pattern);
    return coverage;
}

bool FontResolver::covers(const Coverage& coverage, size_t face, char32_t character) {
    return face < coverage.charsets.size() && FcCharSetHasChar(coverage.charsets[face], character);
}

}  // namespace cocos2d

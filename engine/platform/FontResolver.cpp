/*
 * Resolves the game's font family names to installed faces through fontconfig, and remembers which
 * characters each face covers. family caches each result under the raw name the game passed and
 * under its UTF-8 form, so GBK and UTF-8 spellings of one family share a single Family. faceFor
 * then picks the first face in the family's sorted list that holds a character.
 */
#include "platform/FontResolver.h"

#include <fontconfig/fontconfig.h>

#include "base/Log.h"
#include "platform/FileUtils.h"
#include "platform/TextEncoding.h"

namespace cocos2d {

namespace {

// The alias file that maps the game's family names; loaded once, from an absolute path (a
// relative one would be looked up in fontconfig's own folder).
constexpr const char* kAliasFile = "fonts.conf";

}  // namespace

// Stored in _coverage under the Family's address; its charsets run parallel to the family's faces,
// index for index.
struct FontResolver::Coverage {
    std::vector<FcCharSet*> charsets;  // one per face, owned
    ~Coverage() {
        for (FcCharSet* set : charsets) {
            FcCharSetDestroy(set);
        }
    }
};

FontResolver* FontResolver::getInstance() {
    static FontResolver instance;
    return &instance;
}

FontResolver::FontResolver() {
    FcInit();
    FileUtils* files = FileUtils::getInstance();
    // Loaded only when present; fullPathForFilename turns the name into an absolute path against
    // the working directory.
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

const FontResolver::Family& FontResolver::family(const std::string& name) {
    auto known = _byRawName.find(name);
    if (known != _byRawName.end()) {
        return *known->second;
    }
    const std::string utf8 = TextEncoding::toUtf8(name);
    auto cached = _families.find(utf8);
    if (cached != _families.end()) {
        _byRawName[name] = cached->second.get();
        return *cached->second;
    }
    auto result = std::make_unique<Family>();
    auto coverage = std::make_unique<Coverage>();
    result->name = utf8;

    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(result->name.c_str()));
    FcPatternAddString(pattern, FC_LANG, reinterpret_cast<const FcChar8*>("zh-cn"));
    // Applies the alias rules, those of the loaded file included, and then the defaults; embolden
    // is read afterwards, so a rule may set it per family.
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcBool embolden = FcFalse;
    if (FcPatternGetBool(pattern, FC_EMBOLDEN, 0, &embolden) == FcResultMatch) {
        result->embolden = embolden == FcTrue;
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
        result->faces.push_back(FontFace{reinterpret_cast<const char*>(file), index});
        // A face without a charset gets an empty set, which keeps indices aligned with faces and
        // never wins in faceFor; the copy keeps the charset alive after the font set is destroyed.
        coverage->charsets.push_back(charset ? FcCharSetCopy(charset) : FcCharSetCreate());
    }
    if (sorted) {
        FcFontSetDestroy(sorted);
    }
    FcPatternDestroy(pattern);
    if (result->faces.empty()) {
        log("fonts: no installed face for %s", result->name.c_str());
    }

    // Families live in unique_ptrs, so the returned reference and the pointers in both maps stay
    // valid as the maps grow.
    const Family& stored = *result;
    _coverage[&stored] = std::move(coverage);
    _byRawName[name] = result.get();
    _families[utf8] = std::move(result);
    return stored;
}

// Face 0, the best match, serves any character no face covers and any family this resolver did not
// produce.
size_t FontResolver::faceFor(const Family& family, char32_t character) const {
    auto coverage = _coverage.find(&family);
    if (coverage == _coverage.end()) {
        return 0;
    }
    const std::vector<FcCharSet*>& charsets = coverage->second->charsets;
    for (size_t i = 0; i < charsets.size(); ++i) {
        if (FcCharSetHasChar(charsets[i], character)) {
            return i;
        }
    }
    return 0;
}

}  // namespace cocos2d

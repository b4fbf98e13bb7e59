// Finds font files for the family names the game uses ("楷体", "Arial", ...): through fontconfig,
// with the game's alias file fonts.conf from the current directory loaded at first use; on
// Windows from a table of the system's fonts and the fonts shipped beside the executable. Each
// family has an order of faces; a character missing from the first face is drawn from the first
// face that has it, so Chinese text never shows empty boxes.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace cocos2d {

struct FontFace {
    std::string file;
    int index = 0;  // face inside a collection (.ttc)
};

class FontResolver {
public:
    static FontResolver* getInstance();

    struct Family {
        std::string name;             // UTF-8
        std::vector<FontFace> faces;  // best match first
        // The family asks for a heavy face (fontconfig's embolden, set by the alias file).
        bool embolden = false;
    };

    // The family's faces; the name may be UTF-8 or GBK bytes. Resolved once, then cached.
    const Family& family(const std::string& name);
    // Which of the family's faces draws this character: the first that has it, else 0.
    size_t faceFor(const Family& family, char32_t character) const;

    ~FontResolver();

private:
    FontResolver();
    // Which characters each face of a family has, in the platform's own terms; only the
    // platform's half knows its layout, so it deletes it too.
    struct Coverage;
    struct CoverageDeleter {
        void operator()(Coverage* coverage) const;
    };
    using CoveragePtr = std::unique_ptr<Coverage, CoverageDeleter>;
    // The platform's half: fills in the family's faces and embolden flag by its name.
    static CoveragePtr lookUp(Family& family);
    static bool covers(const Coverage& coverage, size_t face, char32_t character);

    std::unordered_map<std::string, std::unique_ptr<Family>> _families;  // by UTF-8 name
    std::unordered_map<std::string, const Family*> _byRawName;           // weak
    std::unordered_map<const Family*, CoveragePtr> _coverage;
};

}  // namespace cocos2d

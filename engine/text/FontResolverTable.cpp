// The family lookup where there is no fontconfig (Windows, the browser): a table maps each family
// name the game uses to the system's own font file where Windows ships one, then to the faces
// shipped with the game, in the order of the fontconfig aliases (fonts.conf), then to the Chinese
// faces that stand in for missing characters.
#include <SDL_ttf.h>

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#endif

#include "base/Log.h"
#include "platform/ExecutablePath.h"
#include "text/FontResolver.h"

namespace cocos2d {

namespace {

namespace fs = std::filesystem;

enum class Folder { System, Shipped };

struct Candidate {
    Folder folder;
    const char* file;
    int index;
};

struct FamilyTable {
    const char* name;  // UTF-8
    std::vector<Candidate> candidates;
    bool embolden;
};

// Faces that draw Chinese: the tail of every family, and all of an unknown one. Behind the
// system's own, the order fontconfig falls back in for Chinese text.
const std::vector<Candidate> kChineseFallback = {
    {Folder::System, "simhei.ttf", 0},
    {Folder::Shipped, "wqy-zenhei.ttc", 0},
    {Folder::Shipped, "wqy-microhei.ttc", 0},
};

const std::vector<FamilyTable>& familyTable() {
    static const std::vector<FamilyTable> table = {
        {"\xE6\xA5\xB7\xE4\xBD\x93",  // 楷体
         {{Folder::System, "simkai.ttf", 0}, {Folder::Shipped, "gkai00mp.ttf", 0}},
         false},
        {"\xE9\xBB\x91\xE4\xBD\x93",  // 黑体
         {{Folder::System, "simhei.ttf", 0},
          {Folder::Shipped, "wqy-microhei.ttc", 0},
          {Folder::Shipped, "wqy-zenhei.ttc", 0}},
         false},
        // 华文琥珀: a heavy display face, drawn from a plain one with an outline under it.
        {"\xE5\x8D\x8E\xE6\x96\x87\xE7\x90\xA5\xE7\x8F\x80",
         {{Folder::Shipped, "wqy-zenhei.ttc", 0}, {Folder::Shipped, "wqy-microhei.ttc", 0}},
         true},
        {"Marker Felt",
         {{Folder::Shipped, "SmileySans-Oblique.ttf", 0}, {Folder::Shipped, "wqy-microhei.ttc", 0}},
         false},
        {"Arial",
         {{Folder::System, "arial.ttf", 0}, {Folder::Shipped, "LiberationSans-Regular.ttf", 0}},
         false},
    };
    return table;
}

#ifdef _WIN32

fs::path systemFontFolder() {
    wchar_t buffer[MAX_PATH];
    const UINT length = GetWindowsDirectoryW(buffer, MAX_PATH);
    if (length == 0 || length >= MAX_PATH) {
        return fs::path();
    }
    return fs::path(buffer) / "Fonts";
}

// The "fonts" folder beside the executable.
fs::path shippedFontFolder() {
    return ExecutablePath::path().parent_path() / "fonts";
}

#else

// The browser has no fonts of its own to offer; the page preloads the shipped faces.
fs::path systemFontFolder() {
    return fs::path();
}

fs::path shippedFontFolder() {
    return "/fonts";
}

#endif

// SDL opens files by UTF-8 names on Windows too.
std::string existingFile(const fs::path& folder, const char* file) {
    std::error_code error;
    if (folder.empty() || !fs::is_regular_file(folder / file, error)) {
        return std::string();
    }
    return (folder / file).u8string();
}

}  // namespace

struct FontResolver::Coverage {
    std::vector<TTF_Font*> fonts;  // one per face, owned; null where the file cannot be opened
    // A reference of our own on the font renderer, which counts them: the font cache may end
    // its use before or after us.
    bool ready = TTF_Init() == 0;
    ~Coverage() {
        for (TTF_Font* font : fonts) {
            if (font) {
                TTF_CloseFont(font);
            }
        }
        if (ready) {
            TTF_Quit();
        }
    }
};

void FontResolver::CoverageDeleter::operator()(Coverage* coverage) const {
    delete coverage;
}

FontResolver::FontResolver() = default;

FontResolver::~FontResolver() = default;

FontResolver::CoveragePtr FontResolver::lookUp(Family& family) {
    std::vector<Candidate> candidates;
    for (const FamilyTable& entry : familyTable()) {
        if (family.name == entry.name) {
            candidates = entry.candidates;
            family.embolden = entry.embolden;
        }
    }
    candidates.insert(candidates.end(), kChineseFallback.begin(), kChineseFallback.end());

    static const fs::path systemFolder = systemFontFolder();
    static const fs::path shippedFolder = shippedFontFolder();
    CoveragePtr coverage(new Coverage());
    for (const Candidate& candidate : candidates) {
        const std::string file = existingFile(
            candidate.folder == Folder::System ? systemFolder : shippedFolder, candidate.file);
        bool known = file.empty();
        for (const FontFace& face : family.faces) {
            known = known || face.file == file;
        }
        if (known) {
            continue;
        }
        family.faces.push_back(FontFace{file, candidate.index});
        // Any size tells which characters a face has.
        TTF_Font* font =
            coverage->ready ? TTF_OpenFontIndex(file.c_str(), 16, candidate.index) : nullptr;
        if (!font) {
            log("fonts: cannot open %s", file.c_str());
        }
        coverage->fonts.push_back(font);
    }
    return coverage;
}

bool FontResolver::covers(const Coverage& coverage, size_t face, char32_t character) {
    return face < coverage.fonts.size() && coverage.fonts[face] &&
           TTF_GlyphIsProvided32(coverage.fonts[face], character);
}

}  // namespace cocos2d

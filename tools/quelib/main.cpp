// gasroom-quelib: checks a question library and converts it between its UTF-8 source and the
// GBK file the game reads.
//   gasroom-quelib check FILE [--resources DIR]   every problem, one line each; DIR holds the
//                                                 sprite sheet and the font aliases (default:
//                                                 the file's own directory)
//   gasroom-quelib encode SOURCE.xml FILE.que      UTF-8 source to the game's GBK file
//   gasroom-quelib decode FILE.que SOURCE.xml      and back
// Exit status: 0 fine, 1 problems found or conversion refused, 2 bad usage or unreadable file.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <system_error>
#include <vector>

#include "platform/FileUtils.h"
#include "tools/quelib/QuestionLibraryChecker.h"
#include "tools/quelib/QuestionLibraryConverter.h"

namespace {

namespace fs = std::filesystem;

constexpr int kFine = 0;
constexpr int kProblems = 1;
constexpr int kUsage = 2;
constexpr const char* kSheetFrames = "PicLib.plist";

int usage() {
    std::fprintf(stderr,
                 "usage: gasroom-quelib check FILE [--resources DIR]\n"
                 "       gasroom-quelib encode SOURCE.xml FILE.que\n"
                 "       gasroom-quelib decode FILE.que SOURCE.xml\n");
    return kUsage;
}

bool readFile(const fs::path& path, std::string& bytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "%s: cannot be read\n", path.c_str());
        return false;
    }
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return true;
}

// Written beside the target and renamed over it, so that a failed write leaves the old file.
bool writeFile(const fs::path& path, const std::string& bytes) {
    const fs::path temporary = path.string() + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out || !out.write(bytes.data(), static_cast<std::streamsize>(bytes.size())) ||
            !out.flush()) {
            std::fprintf(stderr, "%s: cannot be written\n", path.c_str());
            return false;
        }
    }
    std::error_code error;
    fs::rename(temporary, path, error);
    if (error) {
        std::fprintf(stderr, "%s: cannot be written: %s\n", path.c_str(), error.message().c_str());
        fs::remove(temporary, error);
        return false;
    }
    return true;
}

int check(const fs::path& file, fs::path resources) {
    std::string bytes;
    if (!readFile(file, bytes)) {
        return kUsage;
    }
    if (resources.empty()) {
        resources = fs::absolute(file).parent_path();
    }
    // The engine finds the sheet and the font aliases in the current directory, as the game does.
    std::error_code error;
    fs::current_path(resources, error);
    if (error) {
        std::fprintf(stderr, "%s: cannot be entered: %s\n", resources.c_str(),
                     error.message().c_str());
        return kUsage;
    }
    std::set<std::string> frames;
    const cocos2d::ValueMap sheet =
        cocos2d::FileUtils::getInstance()->getValueMapFromFile(kSheetFrames);
    const auto list = sheet.find("frames");
    if (list == sheet.end() || list->second.asValueMap().empty()) {
        std::fprintf(stderr, "%s: no sprite sheet frames in %s\n", resources.c_str(), kSheetFrames);
        return kUsage;
    }
    for (const auto& frame : list->second.asValueMap()) {
        frames.insert(frame.first);
    }
    const std::vector<quelib::Problem> problems =
        quelib::QuestionLibraryChecker(frames).check(bytes);
    for (const quelib::Problem& problem : problems) {
        std::printf("%s: %s\n", file.c_str(), problem.describe().c_str());
    }
    return problems.empty() ? kFine : kProblems;
}

int convert(const fs::path& from, const fs::path& to, bool toGbk) {
    std::string input;
    if (!readFile(from, input)) {
        return kUsage;
    }
    std::string output;
    std::string error;
    const bool converted = toGbk ? quelib::QuestionLibraryConverter::toGbk(input, output, error)
                                 : quelib::QuestionLibraryConverter::toUtf8(input, output, error);
    if (!converted) {
        std::fprintf(stderr, "%s: %s\n", from.c_str(), error.c_str());
        return kProblems;
    }
    return writeFile(to, output) ? kFine : kUsage;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 3 && (args[0] == "encode" || args[0] == "decode")) {
        return convert(args[1], args[2], args[0] == "encode");
    }
    if (args.size() == 2 && args[0] == "check") {
        return check(args[1], {});
    }
    if (args.size() == 4 && args[0] == "check" && args[2] == "--resources") {
        return check(args[1], args[3]);
    }
    return usage();
}

// gasroom-quelib: checks a question library and converts it between its UTF-8 source and the
// GBK file the game reads.
//   gasroom-quelib check FILE [--resources DIR]   every problem, one line each; DIR holds the
//                                                 sprite sheet and the font aliases (default:
//                                                 the file's own directory)
//   gasroom-quelib encode SOURCE.xml FILE.que      UTF-8 source to the game's GBK file
//   gasroom-quelib decode FILE.que SOURCE.xml      and back
//   gasroom-quelib import BANK.csv FILE.que [--resources DIR]
//                                                 a teacher's sheet to the game's file, or every
//                                                 problem of it in Chinese and nothing written;
//                                                 DIR holds the game's font aliases (default:
//                                                 the game's own resources)
//   gasroom-quelib export FILE.que BANK.csv        the game's file to a sheet in the template
// Exit status: 0 fine, 1 problems found or conversion refused, 2 bad usage or unreadable file.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <system_error>
#include <vector>

#include "app/ResourceDirectory.h"
#include "platform/ExecutablePath.h"
#include "platform/FileUtils.h"
#include "state/QuestionBank.h"
#include "state/QuestionBankExporter.h"
#include "state/QuestionBankImporter.h"
#include "state/QuestionLibraryWriter.h"
#include "state/TextConvert.h"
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
                 "       gasroom-quelib decode FILE.que SOURCE.xml\n"
                 "       gasroom-quelib import BANK.csv FILE.que [--resources DIR]\n"
                 "       gasroom-quelib export FILE.que BANK.csv\n");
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

// The sheet's questions into the game's file. The fonts that measure the texts are found
// through the font aliases of the resources directory, which becomes the current one.
int importBank(const fs::path& sheet, const fs::path& library, const fs::path& resources) {
    const fs::path sheetPath = fs::absolute(sheet);
    const fs::path libraryPath = fs::absolute(library);
    std::string bytes;
    std::string problem;
    if (!QuestionBank::readFile(sheetPath, bytes, problem)) {
        std::fprintf(stderr, "%s: %s\n", sheet.c_str(), ansiToUtf8(problem).c_str());
        return kUsage;
    }
    const bool entered = resources.empty()
                             ? enterResourceDirectory(resourceCandidates(
                                   cocos2d::ExecutablePath::path(), {GASROOM_SOURCE_RESOURCES}))
                             : enterResourceDirectory({resources});
    if (!entered) {
        std::fprintf(stderr, "%s: the game's resources (its fonts) cannot be found\n",
                     resources.empty() ? "gasroom-quelib" : resources.c_str());
        return kUsage;
    }
    const QuestionBankImporter::Result imported = QuestionBankImporter::import(bytes);
    // This file's literals are UTF-8; the importer's texts are GBK, as the game's are.
    std::printf("%s: 按 %s 编码读取\n", sheet.c_str(),
                ansiToUtf8(QuestionBankImporter::encodingName(imported.encoding)).c_str());
    for (const BankProblem& found : imported.problems) {
        std::fprintf(stderr, "%s: %s\n", sheet.c_str(), ansiToUtf8(found.describe()).c_str());
    }
    if (!imported.problems.empty()) {
        std::fprintf(stderr, "%s: 有 %zu 个问题，没有写出题库\n", sheet.c_str(),
                     imported.problems.size());
        return kProblems;
    }
    if (!writeFile(libraryPath, writeQuestionLibrary(imported.questions))) {
        return kUsage;
    }
    std::printf("%s: 写出了 %zu 道题\n", library.c_str(), imported.questions.size());
    return kFine;
}

int exportBank(const fs::path& library, const fs::path& sheet) {
    std::string bytes;
    if (!readFile(library, bytes)) {
        return kUsage;
    }
    const QuestionBankExporter::Result exported = QuestionBankExporter::exportLibrary(bytes);
    for (const std::string& found : exported.problems) {
        std::fprintf(stderr, "%s: %s\n", library.c_str(), ansiToUtf8(found).c_str());
    }
    if (!exported.problems.empty()) {
        return kProblems;
    }
    return writeFile(sheet, exported.csv) ? kFine : kUsage;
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
    if (args.size() == 3 && args[0] == "import") {
        return importBank(args[1], args[2], {});
    }
    if (args.size() == 5 && args[0] == "import" && args[3] == "--resources") {
        return importBank(args[1], args[2], args[4]);
    }
    if (args.size() == 3 && args[0] == "export") {
        return exportBank(args[1], args[2]);
    }
    return usage();
}

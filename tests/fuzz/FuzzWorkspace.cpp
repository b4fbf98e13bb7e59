/*
 * Makes one process-wide scratch directory from a mkdtemp pattern, makes it the working directory,
 * and writes each fuzz input there under a given name. A failure to create, enter or write aborts
 * with a perror message, and the static instance's destructor removes the whole tree at exit.
 */
#include "FuzzWorkspace.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "base/Log.h"

FuzzWorkspace& FuzzWorkspace::get() {
    static FuzzWorkspace workspace;
    return workspace;
}

FuzzWorkspace::FuzzWorkspace() {
    const char* base = std::getenv("TMPDIR");
    std::string pattern = std::string(base && *base ? base : "/tmp") + "/gasroom-fuzz-XXXXXX";
    // mkdtemp rewrites the X's in place, so it needs a writable NUL-terminated buffer, not the
    // string's own storage.
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    if (mkdtemp(name.data()) == nullptr || chdir(name.data()) != 0) {
        std::perror("fuzz workspace");
        std::abort();
    }
    _directory = name.data();
    // Every damaged input logs; millions of lines would drown libFuzzer's own report.
    cocos2d::setLogSink([](const std::string&) {});
}

FuzzWorkspace::~FuzzWorkspace() {
    std::error_code ignored;
    std::filesystem::remove_all(_directory, ignored);
}

std::string FuzzWorkspace::write(const std::string& name, const uint8_t* data, size_t size) {
    const std::string path = _directory + "/" + name;
    FILE* file = std::fopen(path.c_str(), "wb");
    // An empty input skips fwrite, so a zero-length file is still created and closed.
    if (file == nullptr || (size > 0 && std::fwrite(data, 1, size, file) != size) ||
        std::fclose(file) != 0) {
        std::perror(path.c_str());
        std::abort();
    }
    return path;
}

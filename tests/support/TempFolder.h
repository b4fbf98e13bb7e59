// A private folder for one test, removed with everything in it when the test ends: settings and
// other files a test writes never reach the player's own.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <system_error>

class TempFolder {
public:
    TempFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "gasroom-test-XXXXXX").string();
        if (mkdtemp(&pattern[0]) == nullptr) {
            ADD_FAILURE() << "cannot make a temporary folder";
            return;
        }
        _path = pattern;
    }
    ~TempFolder() {
        std::error_code error;
        // A test may have taken the permissions away; give them back so that all of it goes.
        for (auto it = std::filesystem::recursive_directory_iterator(_path, error);
             !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
            std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all,
                                         std::filesystem::perm_options::add, error);
        }
        std::filesystem::permissions(_path, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, error);
        std::filesystem::remove_all(_path, error);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return _path; }

    // Writes the file in the folder, replacing it.
    void write(const std::string& name, const std::string& contents) const {
        std::ofstream(_path / name, std::ios::binary) << contents;
    }
    // The file's contents; empty when there is none.
    std::string read(const std::string& name) const {
        std::ifstream in(_path / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // The names in the folder, sorted, one a line.
    std::string listing() const {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(_path)) {
            names.insert(entry.path().filename().string());
        }
        std::string out;
        for (const std::string& name : names) {
            out += name + "\n";
        }
        return out;
    }

private:
    std::filesystem::path _path;
};

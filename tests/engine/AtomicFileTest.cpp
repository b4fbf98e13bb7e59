/*
 * Checks AtomicFile::write inside a TempFolder. A good write creates or replaces the target with
 * exactly the given bytes and leaves no other entry. A write whose target cannot be placed returns
 * false with a reason and leaves the folder's listing and contents as they were.
 */
#include "platform/AtomicFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "../support/TempFolder.h"

using cocos2d::AtomicFile;
namespace fs = std::filesystem;

namespace {

TEST(AtomicFile, WritesANewFileAndReplacesAnOldOneLeavingNothingElse) {
    TempFolder folder;
    const fs::path file = folder.path() / "settings.txt";
    std::string why;
    ASSERT_TRUE(AtomicFile::write(file, "first\n", why)) << why;
    EXPECT_EQ(folder.read("settings.txt"), "first\n");
    // The explicit length of 12 keeps the embedded NUL, which the const char* constructor alone
    // would cut off, so the comparison shows the bytes are written verbatim.
    ASSERT_TRUE(AtomicFile::write(file, std::string("second\0line\n", 12), why)) << why;
    EXPECT_EQ(folder.read("settings.txt"), std::string("second\0line\n", 12));
    EXPECT_EQ(folder.listing(), "settings.txt\n");
}

// Where the new file cannot take the name, the old thing stays and no temporary file is left.
TEST(AtomicFile, AFailedWriteLeavesTheFolderAsItWas) {
    const struct {
        const char* name;
        const char* target;
    } kCases[] = {
        {"a folder holds the name", "taken"},
        {"no such folder", "missing/settings.txt"},
    };
    for (const auto& c : kCases) {
        TempFolder folder;
        // Every case starts from a fresh folder holding only taken/inside, so a listing of just
        // "taken" proves no temporary file was left behind.
        fs::create_directory(folder.path() / "taken");
        folder.write("taken/inside", "kept");
        std::string why;
        // The first target is the existing folder itself; the second has a parent folder that does
        // not exist.
        EXPECT_FALSE(AtomicFile::write(folder.path() / c.target, "new\n", why)) << c.name;
        EXPECT_FALSE(why.empty()) << c.name;
        EXPECT_EQ(folder.listing(), "taken\n") << c.name;
        EXPECT_EQ(folder.read("taken/inside"), "kept") << c.name;
    }
}

}  // namespace

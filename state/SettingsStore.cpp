/*
 * Holds the run's settings and mirrors them to one text file in a chosen folder. open resets them
 * to the defaults and replaces them only when both readSettingsFile and SettingsText::parse
 * succeed. save formats the current settings and writes only when that text differs from _stored,
 * the text last read or written.
 */
#include "state/SettingsStore.h"

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <system_error>

#include "cocos2d.h"
#include "platform/AtomicFile.h"
#include "state/SettingsText.h"

namespace fs = std::filesystem;

namespace {

// A settings file is a few lines: anything much larger is not one, and is not read into memory.
constexpr std::uintmax_t kLargestFile = 64 * 1024;

// The whole file, or false and why not. Only a regular file is opened: a folder or a pipe in its
// place would fail or block the start-up.
bool readSettingsFile(const fs::path& file, std::string& text, std::string& why) {
    std::error_code error;
    const fs::file_status status = fs::status(file, error);
    // Tested before the error code so that a missing file, the usual first run, gets its own
    // reason.
    if (status.type() == fs::file_type::not_found) {
        why = "no such file yet";
        return false;
    }
    if (error) {
        why = error.message();
        return false;
    }
    if (status.type() != fs::file_type::regular) {
        why = "not a plain file";
        return false;
    }
    const std::uintmax_t size = fs::file_size(file, error);
    if (error) {
        why = error.message();
        return false;
    }
    if (size > kLargestFile) {
        why = "larger than a settings file can be";
        return false;
    }
    // errno is cleared so that a stale value cannot supply the reason for a failed open.
    errno = 0;
    std::ifstream in(file, std::ios::binary);
    if (in) {
        text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    if (!in && !in.eof()) {
        why = errno != 0 ? std::strerror(errno) : "cannot be read";
        return false;
    }
    return true;
}

}  // namespace

SettingsStore& SettingsStore::instance() {
    static SettingsStore store;
    return store;
}

void SettingsStore::open(const fs::path& folder) {
    _folder = folder;
    _settings = Settings();
    // _stored starts as the text of the defaults, so a run that changes nothing never creates the
    // file.
    _stored = SettingsText::format(_settings);
    _writeFailed = false;
    if (folder.empty()) {
        return;
    }
    const fs::path file = folder / kFileName;
    std::string text;
    std::string why;
    if (!readSettingsFile(file, text, why)) {
        cocos2d::log("settings: %s: %s; the defaults are used", file.u8string().c_str(),
                     why.c_str());
        return;
    }
    // An empty file would parse as the defaults; it is caught here only so that it logs its own
    // reason.
    if (text.empty()) {
        cocos2d::log("settings: %s: empty; the defaults are used", file.u8string().c_str());
        return;
    }
    Settings read;
    if (!SettingsText::parse(text, read, why)) {
        cocos2d::log("settings: %s: %s; the defaults are used", file.u8string().c_str(),
                     why.c_str());
        return;
    }
    _settings = std::move(read);
    // _stored is the formatted settings, not the raw text, so a file with other comments or
    // another order is not rewritten until a value changes.
    _stored = SettingsText::format(_settings);
}

void SettingsStore::save() {
    if (_folder.empty()) {
        return;
    }
    const std::string text = SettingsText::format(_settings);
    if (text == _stored) {
        return;
    }
    const fs::path file = _folder / kFileName;
    std::error_code error;
    fs::create_directories(_folder, error);
    std::string why = error.message();
    if (!error && cocos2d::AtomicFile::write(file, text, why)) {
        _stored = text;
        _writeFailed = false;
        return;
    }
    // The failure is logged once per run of failures; a later success clears the flag and arms the
    // log again.
    if (!_writeFailed) {
        cocos2d::log("settings: cannot write %s: %s; the changes last until the game ends",
                     file.u8string().c_str(), why.c_str());
    }
    _writeFailed = true;
}

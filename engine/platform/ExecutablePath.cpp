/*
 * Asks the operating system for the running executable's file.
 */
#include "platform/ExecutablePath.h"

#include <system_error>

#ifdef _WIN32
#include <windows.h>

#include <string>
#endif

namespace cocos2d {

#ifdef _WIN32

std::filesystem::path ExecutablePath::path() {
    // Wide characters: the folder may hold letters outside the ANSI code page.
    std::wstring buffer(MAX_PATH, L'\0');
    // A full buffer means the name was cut off, so the buffer doubles until it fits: a
    // 300-character path fills 260, then fits in 520.
    for (;;) {
        const DWORD length =
            GetModuleFileNameW(nullptr, &buffer[0], static_cast<DWORD>(buffer.size()));
        if (length == 0) {
            return std::filesystem::path();
        }
        if (length < buffer.size()) {
            buffer.resize(length);
            return std::filesystem::path(buffer);
        }
        buffer.resize(buffer.size() * 2);
    }
}

#else

std::filesystem::path ExecutablePath::path() {
    std::error_code error;
    // Linux exposes the executable as this link; any error gives an empty path.
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path() : exe;
}

#endif

}  // namespace cocos2d

/*
 * Writes a file atomically on Windows and POSIX: the contents are written and flushed to a fresh
 * temporary file beside the target, which is then renamed over it in one step. On any failure
 * after the temporary exists, it is deleted and why holds the system's error text.
 */
#include "platform/AtomicFile.h"

#include <system_error>

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>
#endif

namespace cocos2d {

namespace fs = std::filesystem;

#ifdef _WIN32

namespace {

std::string lastError() {
    return std::system_category().message(static_cast<int>(GetLastError()));
}

}  // namespace

bool AtomicFile::write(const fs::path& file, const std::string& contents, std::string& why) {
    // A name of this process's own: two games writing at once each fill their own file.
    static unsigned int serial = 0;
    // Process id plus a per-process counter gives repeated writes in one process distinct names
    // too; CREATE_NEW refuses a name that already exists rather than reusing it.
    const fs::path temporary = file.wstring() + L"." + std::to_wstring(GetCurrentProcessId()) +
                               L"-" + std::to_wstring(++serial) + L".tmp";
    HANDLE handle = CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        why = lastError();
        return false;
    }
    DWORD written = 0;
    // A short write counts as failure, and FlushFileBuffers puts the data on disk before the
    // rename can publish it.
    const bool filled = WriteFile(handle, contents.data(), static_cast<DWORD>(contents.size()),
                                  &written, nullptr) &&
                        written == contents.size() && FlushFileBuffers(handle);
    if (!filled) {
        why = lastError();
    }
    CloseHandle(handle);
    if (filled && MoveFileExW(temporary.c_str(), file.c_str(),
                              MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        return true;
    }
    if (filled) {
        why = lastError();
    }
    DeleteFileW(temporary.c_str());
    return false;
}

#else

namespace {

// Loops because write may store fewer bytes than asked; an interrupted call is retried, and a
// zero-byte write is reported as a full disk through errno.
bool writeAll(int descriptor, const std::string& contents) {
    size_t done = 0;
    while (done < contents.size()) {
        const ssize_t count = ::write(descriptor, contents.data() + done, contents.size() - done);
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count < 0) {
            return false;
        }
        if (count == 0) {
            errno = ENOSPC;
            return false;
        }
        done += static_cast<size_t>(count);
    }
    return true;
}

}  // namespace

bool AtomicFile::write(const fs::path& file, const std::string& contents, std::string& why) {
    // mkstemp makes a name no other writer has, readable and writable by the user only.
    const std::string pattern = file.string() + ".XXXXXX";
    std::vector<char> temporary(pattern.begin(), pattern.end());
    temporary.push_back('\0');
    const int descriptor = mkstemp(temporary.data());
    if (descriptor < 0) {
        why = std::strerror(errno);
        return false;
    }
    // On the disk before it takes the name, so that a power cut leaves the old file or the new.
    const bool filled = writeAll(descriptor, contents) && fsync(descriptor) == 0;
    // The first error is kept: errno from close is used only when writing and syncing succeeded.
    int error = filled ? 0 : errno;
    if (close(descriptor) != 0 && error == 0) {
        error = errno;
    }
    if (error == 0 && std::rename(temporary.data(), file.c_str()) == 0) {
        return true;
    }
    // With error still 0 the rename itself failed, and its errno is the one to report.
    why = std::strerror(error != 0 ? error : errno);
    unlink(temporary.data());
    return false;
}

#endif

}  // namespace cocos2d

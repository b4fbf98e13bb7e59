// A private scratch directory, made the current one, where a fuzz target writes each input as
// the file its reader opens: the readers under test take file names, not bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

class FuzzWorkspace {
public:
    // The first call makes the directory under $TMPDIR (or /tmp), changes into it and silences
    // the engine's log; it aborts when it cannot. The directory goes when the process exits.
    static FuzzWorkspace& get();

    // Replaces the file `name` in the workspace with the bytes; its full path.
    std::string write(const std::string& name, const uint8_t* data, size_t size);

    FuzzWorkspace(const FuzzWorkspace&) = delete;
    FuzzWorkspace& operator=(const FuzzWorkspace&) = delete;

private:
    FuzzWorkspace();
    ~FuzzWorkspace();

    std::string _directory;
};

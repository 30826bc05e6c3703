#pragma once

#include <ctime>
#include <string>

/// Everything that standard C++ does not offer. A port to another platform replaces this one source file.
namespace alvo::posix {

/// Throws `std::runtime_error` when the time cannot be converted.
std::tm toLocalTime(std::time_t time);

struct LocalZone {
    /// How far its standard time is behind UTC.
    long secondsWest;
    bool hasDaylightSaving;
};

LocalZone localZone();

int processId();

/// Whether the existing file can be opened for writing and nobody holds a lock on it. Never waits.
bool canOpenExclusively(const std::string& path);

bool isWritable(const std::string& path);

/// Creates an empty file; false when that fails or the path is taken.
bool createNewFile(const std::string& path);

bool standardOutputIsTerminal();

/// The path of the running program; empty when the system does not tell.
std::string programPath();

/// Keeps the shared library that `address` lies in, and those it needs, until the process ends.
void keepLibraryLoaded(const void* address);

/// A loaded shared library. Whatever came from it must be gone before it is.
class SharedLibrary {
public:
    /// Throws `std::runtime_error` with the loader's reason.
    explicit SharedLibrary(const std::string& path);
    ~SharedLibrary();
    SharedLibrary(const SharedLibrary&) = delete;
    SharedLibrary& operator=(const SharedLibrary&) = delete;

    /// Null when the library exports no such symbol.
    void* find(const std::string& symbol) const;

private:
    void* handle_;
};

}  // namespace alvo::posix

/*
 * Wraps time, file, process and loader calls of the system, turning their error codes into
 * exceptions, `false`, null or an empty string.
 */
#include "comp/base/Posix.h"

#include <filesystem>
#include <stdexcept>

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace alvo::posix {

std::tm toLocalTime(std::time_t time) {
    std::tm local{};
    if (localtime_r(&time, &local) == nullptr) {
        throw std::runtime_error("could not convert calendar time to local time");
    }
    return local;
}

LocalZone localZone() {
    // Fills `timezone` and `daylight`, so it must come before they are read.
    tzset();
    return {timezone, daylight != 0};
}

int processId() {
    return getpid();
}

bool canOpenExclusively(const std::string& path) {
    // Without O_CREAT a missing file fails here and is not created; O_NONBLOCK keeps the opening
    // of a FIFO from waiting for a reader.
    const int file = open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (file < 0) {
        return false;
    }
    const bool locked = flock(file, LOCK_EX | LOCK_NB) == 0;
    // Closing also gives up the lock, so the answer describes this moment and reserves nothing.
    close(file);
    return locked;
}

bool isWritable(const std::string& path) {
    return access(path.c_str(), W_OK) == 0;
}

bool createNewFile(const std::string& path) {
    // O_EXCL makes the test for an existing path and the creation one step.
    const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    return file >= 0 && close(file) == 0;
}

bool standardOutputIsTerminal() {
    return isatty(STDOUT_FILENO) == 1;
}

std::string programPath() {
    std::error_code ignored;
    return std::filesystem::read_symlink("/proc/self/exe", ignored).string();
}

void keepLibraryLoaded(const void* address) {
    if (Dl_info library; dladdr(address, &library) != 0) {
        // RTLD_NOLOAD loads nothing new; it only lets RTLD_NODELETE be added to the library
        // already in memory.
        dlopen(library.dli_fname, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
    }
}

// RTLD_NOW makes unresolved symbols fail here, not at a first call later.
SharedLibrary::SharedLibrary(const std::string& path) : handle_(dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL)) {
    if (handle_ == nullptr) {
        throw std::runtime_error(dlerror());
    }
}

SharedLibrary::~SharedLibrary() {
    dlclose(handle_);
}

void* SharedLibrary::find(const std::string& symbol) const {
    return dlsym(handle_, symbol.c_str());
}

}  // namespace alvo::posix

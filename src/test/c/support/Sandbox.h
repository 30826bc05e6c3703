#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace support {

struct ProgramResult {
    int status;  ///< -1 when the program was killed.
    std::string out;
    std::string err;
};

/// An empty folder that goes with the object, and programs that run in it.
class Sandbox {
public:
    Sandbox();
    ~Sandbox();
    Sandbox(const Sandbox&) = delete;
    Sandbox& operator=(const Sandbox&) = delete;

    std::string path(const std::string& name = "") const { return root_ / "work" / name; }

    /// Answers the file's path.
    std::string write(const std::string& name, const std::string& content) const;
    std::string read(const std::string& name) const;

    /// The names of all files below the folder, sorted.
    std::vector<std::string> files() const;

    ProgramResult run(const std::vector<std::string>& command, const std::string& input = "") const;

private:
    std::filesystem::path root_;
};

}  // namespace support

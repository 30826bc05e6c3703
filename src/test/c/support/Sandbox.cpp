#include "support/Sandbox.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include <sys/wait.h>

namespace support {
namespace {

namespace fs = std::filesystem;

std::string forShell(const std::string& word) {
    std::string quoted = "'";
    for (const char character : word) {
        quoted += character == '\'' ? R"('\'')" : std::string(1, character);
    }
    return quoted + "'";
}

}  // namespace

Sandbox::Sandbox() {
    std::string pattern = fs::temp_directory_path() / "alvo-test-XXXXXX";
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("cannot create " + pattern);
    }
    root_ = pattern;
    fs::create_directory(path());
}

Sandbox::~Sandbox() {
    std::error_code ignored;
    fs::remove_all(root_, ignored);
}

std::string Sandbox::write(const std::string& name, const std::string& content) const {
    std::ofstream(path(name), std::ios::binary) << content;
    return path(name);
}

std::string Sandbox::read(const std::string& name) const {
    std::ostringstream content;
    content << std::ifstream(path(name), std::ios::binary).rdbuf();
    return content.str();
}

std::vector<std::string> Sandbox::files() const {
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(path())) {
        if (!entry.is_directory()) {
            names.push_back(entry.path().lexically_relative(path()));
        }
    }
    std::ranges::sort(names);
    return names;
}

ProgramResult Sandbox::run(const std::vector<std::string>& command, const std::string& input) const {
    write("../in", input);
    // By default a sanitizer's finding ends a program with 1, which is an answer of alvo-host.
    std::string line =
        "cd " + forShell(path()) + " && ASAN_OPTIONS=exitcode=99 UBSAN_OPTIONS=exitcode=99 exec";
    for (const std::string& word : command) {
        line += ' ' + forShell(word);
    }
    const int status = std::system((line + " <../in >../out 2>../err").c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, read("../out"), read("../err")};
}

}  // namespace support

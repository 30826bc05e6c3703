#pragma once

#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

namespace alvo::host {

/// Nothing when reading fails.
std::optional<std::string> readAll(std::istream& in, std::size_t expectedSize = 0);
std::optional<std::string> readFile(const std::filesystem::path& path);

/// The file appears whole or not at all: it is written beside its place and then renamed. It keeps the
/// permissions of a file that it replaces. False on failure, which leaves a file that was there as it was.
bool writeFileAtomically(const std::filesystem::path& path, std::string_view content);

}  // namespace alvo::host

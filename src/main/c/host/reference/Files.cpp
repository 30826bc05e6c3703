/*
 * Reads whole files or streams into memory and replaces files by way of a temporary one.
 */
#include "host/reference/Files.h"

#include <fstream>

#include "comp/base/Concat.h"
#include "comp/base/Posix.h"

namespace alvo::host {

std::optional<std::string> readAll(std::istream& in, std::size_t expectedSize) {
    std::string content;
    content.reserve(expectedSize);
    char buffer[1 << 16];
    // The last, short block already sets the failure state, so the loop goes by the number of
    // bytes and not by the stream's state.
    while (in.read(buffer, sizeof buffer).gcount() > 0) {
        content.append(buffer, static_cast<std::size_t>(in.gcount()));
    }
    // A file that could not be opened never reaches its end, so it gives nothing, while an empty
    // file gives an empty string.
    return in.eof() && !in.bad() ? std::optional(std::move(content)) : std::nullopt;
}

std::optional<std::string> readFile(const std::filesystem::path& path) {
    std::error_code sizeUnknown;
    // Only a hint for reserving memory; an unknown size counts as 0.
    const std::uintmax_t size = std::filesystem::file_size(path, sizeUnknown);
    std::ifstream in(path, std::ios::binary);
    return readAll(in, sizeUnknown ? 0 : size);
}

bool writeFileAtomically(const std::filesystem::path& path, std::string_view content) {
    // Not derived from the file's own name, which may already be as long as a name can be.
    const std::filesystem::path temporary =
        path.parent_path() / concat(".alvo-host.", posix::processId(), ".tmp");
    if (!posix::createNewFile(temporary)) {
        return false;
    }
    std::ofstream out(temporary, std::ios::binary);
    std::error_code error;
    if (const auto replaced = std::filesystem::status(path, error); std::filesystem::exists(replaced)) {
        std::filesystem::permissions(temporary, replaced.permissions(), error);
    }
    out << content;
    // Closing flushes the buffer, so a late write error shows before the rename.
    out.close();

    if (out) {
        // Success clears whatever `status` left in `error` for a path that did not exist.
        std::filesystem::rename(temporary, path, error);
    }
    const bool written = out && !error;
    if (!written) {
        std::filesystem::remove(temporary, error);
    }
    return written;
}

}  // namespace alvo::host

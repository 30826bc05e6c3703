#include "host/reference/Resources.h"

#include <stdexcept>

#include <zlib.h>

namespace alvo::host {

std::string inflated(const EmbeddedFile& file) {
    std::string content(static_cast<std::size_t>(file.inflatedSize), '\0');
    uLongf size = content.size();
    if (uncompress(reinterpret_cast<Bytef*>(content.data()), &size, file.data, file.packedSize) != Z_OK ||
        size != content.size()) {
        throw std::runtime_error("an embedded file is damaged");
    }
    return content;
}

}  // namespace alvo::host

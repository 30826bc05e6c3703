#pragma once

namespace alvo {

/// A file that the build has compressed into the program. `alvo_embed` in cmake/Embed.cmake defines these.
struct EmbeddedFile {
    const unsigned char* data;  ///< A zlib stream.
    int packedSize;             ///< Of the stream alone.
    int inflatedSize;
    int length;  ///< Of all of `data`: the stream and, where the file has one, the marker behind it.
};

}  // namespace alvo

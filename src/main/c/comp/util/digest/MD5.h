#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace alvo::digest {

/// The message digest of RFC 1321. Finalising does not reset it: only the first digest of an object is the
/// standard one, and each later one goes on from the padded state.
class MD5 {
public:
    using Digest = std::array<std::uint8_t, 16>;

    virtual ~MD5() = default;

    void update(const void* bytes, std::size_t offset, std::size_t length);
    void finalize();

    // Both finalise. The result lives in the object and changes with the next finalisation.
    const Digest& digest();
    const Digest& digest(const void* bytes, std::size_t offset, std::size_t length);

    /// Orders the digests of the last finalisations: -1, 0 or 1.
    int compare(const MD5& other) const;

private:
    static constexpr std::size_t kBlockSize = 64;

    void consume(std::uint8_t byte);
    void transformBlock();

    std::uint64_t byteCount_ = 0;
    std::array<std::uint32_t, 4> state_{0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476};
    std::array<std::uint8_t, kBlockSize> block_{};
    Digest digest_{};
};

}  // namespace alvo::digest

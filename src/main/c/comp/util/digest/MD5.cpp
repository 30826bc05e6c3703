#include "comp/util/digest/MD5.h"

#include <bit>

#include "comp/util/digest/LittleEndian.h"

namespace alvo::digest {

namespace {

using Word = std::uint32_t;

constexpr std::size_t kStepsPerRound = 16;

/// Where the bit count stands in the last block.
constexpr std::size_t kCountPosition = 56;

/// The whole part of 2^32 * |sin(step + 1)|.
constexpr Word kSines[] = {
    0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
    0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
    0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
    0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
    0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
    0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
    0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
    0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391,
};

struct Round {
    Word (*mix)(Word b, Word c, Word d);
    std::size_t firstWord;
    std::size_t wordStride;
    int rotations[4];
};

constexpr Round kRounds[] = {
    {[](Word b, Word c, Word d) { return (b & c) | (~b & d); }, 0, 1, {7, 12, 17, 22}},
    {[](Word b, Word c, Word d) { return (b & d) | (c & ~d); }, 1, 5, {5, 9, 14, 20}},
    {[](Word b, Word c, Word d) { return b ^ c ^ d; }, 5, 3, {4, 11, 16, 23}},
    {[](Word b, Word c, Word d) { return c ^ (b | ~d); }, 0, 7, {6, 10, 15, 21}},
};

}  // namespace

void MD5::update(const void* bytes, std::size_t offset, std::size_t length) {
    for (std::size_t i = 0; i < length; ++i) {
        consume(static_cast<const std::uint8_t*>(bytes)[offset + i]);
    }
}

void MD5::finalize() {
    const std::uint64_t bitCount = byteCount_ * 8;
    consume(0x80);
    while (byteCount_ % kBlockSize != kCountPosition) {
        consume(0);
    }
    storeLittleEndian(bitCount, &block_[kCountPosition]);
    transformBlock();

    std::uint8_t* position = digest_.data();
    for (const Word word : state_) {
        position = storeLittleEndian(word, position);
    }
}

const MD5::Digest& MD5::digest() {
    finalize();
    return digest_;
}

const MD5::Digest& MD5::digest(const void* bytes, std::size_t offset, std::size_t length) {
    update(bytes, offset, length);
    return digest();
}

int MD5::compare(const MD5& other) const {
    return (digest_ > other.digest_) - (digest_ < other.digest_);
}

void MD5::consume(std::uint8_t byte) {
    block_[byteCount_++ % kBlockSize] = byte;
    if (byteCount_ % kBlockSize == 0) {
        transformBlock();
    }
}

void MD5::transformBlock() {
    std::array<Word, 4> words = state_;
    for (std::size_t step = 0; step < std::size(kSines); ++step) {
        const Round& round = kRounds[step / kStepsPerRound];
        const std::size_t input = (round.firstWord + round.wordStride * step) % kStepsPerRound;
        const auto [a, b, c, d] = words;
        const Word sum =
            a + round.mix(b, c, d) + loadLittleEndian(&block_[input * sizeof(Word)]) + kSines[step];
        words = {d, b + std::rotl(sum, round.rotations[step % 4]), b, c};
    }
    for (std::size_t i = 0; i < state_.size(); ++i) {
        state_[i] += words[i];
    }
}

}  // namespace alvo::digest

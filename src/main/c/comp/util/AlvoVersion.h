#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>

namespace alvo::util {

inline constexpr std::string_view kFileVersion = "2017, 1, 29, 0";
inline constexpr std::string_view kProductVersion = "25, 3, 2, 0";

/// The oldest host that can run this plug-in.
const std::string& getRequiredHostVersion();

/// A version number of four parts. Versions compare by these parts alone.
class AlvoVersion {
public:
    AlvoVersion() = default;
    explicit AlvoVersion(std::string_view text);
    AlvoVersion(std::int16_t first, std::int16_t second, std::int16_t third, std::int16_t fourth);
    virtual ~AlvoVersion() = default;

    // The caller owns the result.
    static AlvoVersion* getFileVersion();
    static AlvoVersion* getProductVersion();

    /// Takes the runs of digits, whatever separates them. Reading stops at a number above 32767; missing
    /// parts are 0.
    void parse(std::string_view text);

    /// Whether all four parts were read from a text. So a version made from numbers is not valid.
    bool isValid() const { return valid_; }

    std::int16_t getMajor() const { return parts_[0]; }
    std::int16_t getMinor() const { return parts_[1]; }
    std::int16_t getPatch() const { return parts_[2]; }

    /// "25, 3, 2, 0"; empty when every part is 0.
    std::string toString() const;

    bool operator==(const AlvoVersion& other) const { return parts_ == other.parts_; }
    std::strong_ordering operator<=>(const AlvoVersion& other) const { return parts_ <=> other.parts_; }

private:
    bool valid_ = false;
    std::array<std::int16_t, 4> parts_{};
};

std::ostream& operator<<(std::ostream& stream, const AlvoVersion& version);

}  // namespace alvo::util

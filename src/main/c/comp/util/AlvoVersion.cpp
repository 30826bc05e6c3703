/*
 * Reads version numbers from text and writes them back in a form that parse() can read again.
 * Parsing fills the four parts from left to right and sets the valid flag only at the very end, so
 * an incomplete text keeps the parts found so far but stays invalid.
 */
#include "comp/util/AlvoVersion.h"

#include <algorithm>
#include <charconv>
#include <ostream>

#include "comp/base/Ascii.h"
#include "comp/base/Concat.h"

namespace alvo::util {

// The string is created on the first call and lives until the program ends, so callers may keep
// the reference.
const std::string& getRequiredHostVersion() {
    static const std::string version = "25.0.0.0";
    return version;
}

AlvoVersion::AlvoVersion(std::string_view text) {
    parse(text);
}

AlvoVersion::AlvoVersion(std::int16_t first, std::int16_t second, std::int16_t third, std::int16_t fourth)
    : parts_{first, second, third, fourth} {}

AlvoVersion* AlvoVersion::getFileVersion() {
    return new AlvoVersion(kFileVersion);
}

AlvoVersion* AlvoVersion::getProductVersion() {
    return new AlvoVersion(kProductVersion);
}

void AlvoVersion::parse(std::string_view text) {
    valid_ = false;
    parts_ = {};
    const char* position = text.data();
    const char* const end = position + text.size();
    for (std::int16_t& part : parts_) {
        // Skipping to the next digit means that from_chars sees no sign: "1.-2" gives 1 and 2.
        // Once no digit is left it gets an empty range and reports an error. "25.3" thus ends as
        // 25, 3, 0, 0 and not valid.
        const auto [next, error] = std::from_chars(std::find_if(position, end, ascii::isDigit), end, part);
        if (error != std::errc()) {
            return;
        }
        position = next;
    }
    // Anything after the fourth number is ignored.
    valid_ = true;
}

std::string AlvoVersion::toString() const {
    if (*this == AlvoVersion()) {
        return {};
    }
    return concat(parts_[0], ", ", parts_[1], ", ", parts_[2], ", ", parts_[3]);
}

std::ostream& operator<<(std::ostream& stream, const AlvoVersion& version) {
    return stream << version.toString();
}

}  // namespace alvo::util

#include "comp/util/Zufall.h"

#include <cstdlib>
#include <ctime>
#include <initializer_list>
#include <limits>
#include <stdexcept>

#include <boost/random/uniform_int_distribution.hpp>

#include "comp/base/Posix.h"
#include "comp/util/AlvoDate.h"
#include "comp/util/StringHelpers.h"
#include "comp/util/digest/LittleEndian.h"
#include "comp/util/digest/MD5.h"

namespace alvo::util {

namespace {

using Uniform = boost::random::uniform_int_distribution<std::int32_t>;

constexpr std::string_view kDefaultAlphabet = "123456789ABCDEFGHIJKLMNPQRSTUVWXYZ";

template <typename Integer>
void stirIn(digest::MD5& md5, std::initializer_list<Integer> values) {
    for (const Integer value : values) {
        std::uint8_t bytes[sizeof value];
        digest::storeLittleEndian(value, bytes);
        md5.update(bytes, 0, sizeof bytes);
    }
    md5.finalize();
}

}  // namespace

std::uint32_t zufallsSeed() {
    digest::MD5 md5;
    stirIn<std::int64_t>(md5, {AlvoDate().toMillis()});
    stirIn<std::int32_t>(md5, {posix::processId()});
    stirIn<std::int32_t>(md5, {static_cast<std::int32_t>(std::clock())});
    stirIn<std::int32_t>(md5, {std::rand(), std::rand(), std::rand()});
    return digest::loadLittleEndian(md5.digest().data());
}

ZufallsGenerator& zufallsGenerator() {
    static ZufallsGenerator generator(zufallsSeed());
    return generator;
}

std::string zufallsText(ZufallsGenerator& generator, std::size_t length,
                        const std::set<std::string>& excluded) {
    return zufallsTextAusAlphabet(generator, length, kDefaultAlphabet, excluded);
}

std::string zufallsTextAusAlphabet(ZufallsGenerator& generator, std::size_t length, std::string_view alphabet,
                                   const std::set<std::string>& excluded) {
    std::string text;
    while (text.size() < length) {
        text += alphabet[zufallsZahl(generator, 0, static_cast<std::int32_t>(alphabet.size()))];
        if (text.size() == length) {
            for (const std::string& unwanted : excluded) {
                text = removeAll(text, unwanted);
            }
        }
    }
    return text;
}

std::int32_t zufallsZahl(ZufallsGenerator& generator, std::int32_t min, std::int32_t max) {
    if (min >= max) {
        throw std::range_error("Zufallszahl im ungueltigen Intervall angefordert: min ist nicht kleiner max");
    }
    return Uniform(min, max - 1)(generator);
}

std::int32_t zufallsZahlNichtNegativ(ZufallsGenerator& generator) {
    return Uniform(0, std::numeric_limits<std::int32_t>::max())(generator);
}

}  // namespace alvo::util

#pragma once

#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>

#include <boost/random/mersenne_twister.hpp>

/// Random texts and numbers. They are not fit for secrets.
namespace alvo::util {

using ZufallsGenerator = boost::random::mt19937;

/// A digest of the moment, the process and the C library's random numbers.
std::uint32_t zufallsSeed();

/// The shared generator, seeded on first use.
ZufallsGenerator& zufallsGenerator();

/// Digits and capital letters, without "0" and "O". See `zufallsTextAusAlphabet`.
std::string zufallsText(ZufallsGenerator& generator, std::size_t length,
                        const std::set<std::string>& excluded = {});

/// A text that contains none of the `excluded` ones. It draws until it has one, so there must be one.
std::string zufallsTextAusAlphabet(ZufallsGenerator& generator, std::size_t length, std::string_view alphabet,
                                   const std::set<std::string>& excluded);

/// From `min` up to but not including `max`. Throws `std::range_error` when there is no such number.
std::int32_t zufallsZahl(ZufallsGenerator& generator, std::int32_t min, std::int32_t max);

std::int32_t zufallsZahlNichtNegativ(ZufallsGenerator& generator);

}  // namespace alvo::util

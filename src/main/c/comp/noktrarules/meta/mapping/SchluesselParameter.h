/*
 * Checks and unpacks the `boost::any` values that a caller passes along with a key, and builds the
 * German error texts for them. The two error builders return the exception, so the `throw` stays
 * visible at the caller. A caller must check the number of parameters first, because `leseZeiger`
 * indexes the vector without a bounds check.
 */
#pragma once

#include <memory>
#include <stdexcept>
#include <vector>

#include <boost/any.hpp>

#include "comp/base/Concat.h"
#include "comp/base/Latin9.h"
#include "comp/noktrarules/control/api/IDaten.h"

/// Reading what a caller passes to the mapping and take-over keys.
namespace noktrarules_27_0::schluesselparameter {

using Parameter = std::vector<boost::any>;

inline constexpr const char* kKeineNull =
    "Die zum Schlüssel übergebenen Parameter dürfen nicht null sein."_l9;
inline constexpr const char* kTypDaten = "IDaten*";

inline std::runtime_error anzahlMuss(const char* forderung) {
    return std::runtime_error(
        alvo::concat("Anzahl der zusätzlich zum Schlüssel übergebenen Parameter muss "_l9, forderung));
}

/// `position` counts from 0.
inline std::runtime_error parameterMuss(std::size_t position, std::string_view forderung) {
    // There are words for positions 0 to 3 only; a greater `position` would read past the array.
    static constexpr const char* kOrdnungszahlen[] = {"erste", "zweite", "dritte", "vierte"};
    return std::runtime_error(alvo::concat("Der ", kOrdnungszahlen[position],
                                           " zusätzlich zum Schlüssel übergebene Parameter muss "_l9,
                                           forderung));
}

template <typename Objekt>
bool istLeerOderNull(const boost::any& parameter) {
    // The pointer form of `any_cast` gives null on another type instead of throwing. Such a
    // parameter therefore counts as filled here, and `leseZeiger` is what rejects it.
    Objekt* const* zeiger = boost::any_cast<Objekt*>(&parameter);
    return parameter.empty() || (zeiger != nullptr && *zeiger == nullptr);
}

/// May be null. `typ` is how the message names the type that the parameter lacks.
template <typename Objekt>
Objekt* leseZeiger(const Parameter& parameter, std::size_t position, const char* typ) {
    // The type must match exactly: a `const IDaten*` in the parameter is not found as `IDaten*`.
    Objekt* const* zeiger = boost::any_cast<Objekt*>(&parameter[position]);
    if (zeiger == nullptr) {
        throw parameterMuss(position, alvo::concat("vom Typ ", typ, " sein."));
    }
    return *zeiger;
}

template <typename Besucher>
void besucheFelder(const IDaten& daten, const Besucher& besuche) {
    for (const std::unique_ptr<IDatenIterator> werte(daten.createIterator()); werte->hasNext();
         werte->next()) {
        besuche(*werte->getIdentifier());
    }
}

}  // namespace noktrarules_27_0::schluesselparameter

#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "comp/base/Concat.h"
#include "comp/noktrarules/meta/api/IMetaEntity.h"
#include "comp/noktrarules/values/identifier/IdentifierImpl.h"

namespace noktrarules_27_0 {

// What the keyed queries of the meta model have in common.

inline constexpr char kGenauEinParameter[] = "Anzahl der Parameter muss 1 sein";
inline constexpr char kHoechstensEinParameter[] =
    "Anzahl der zusaetzlich zum Schluessel uebergebenen Parameter darf hoechstens 1 sein";

/// The only parameter of a query. `erwartet` completes the message for one of another type.
template <typename Wert>
const Wert& leseEinzigenParameter(const std::vector<boost::any>& parameter, const char* erwartet) {
    if (parameter.size() != 1) {
        throw std::runtime_error(kGenauEinParameter);
    }
    const Wert* wert = boost::any_cast<Wert>(&parameter.front());
    if (wert == nullptr) {
        throw std::runtime_error(alvo::concat("Falscher Datentyp fuer Parameter (erwartet: ", erwartet));
    }
    return *wert;
}

/// Throws `boost::bad_any_cast` for a property that is empty or of another type.
template <typename Wert>
const Wert& lese(const IMetaEntity& entity, const std::string& schluessel) {
    return boost::any_cast<const Wert&>(entity.getWert(schluessel));
}

/// For a property that may be empty.
template <typename Wert>
const Wert* leseFallsGesetzt(const IMetaEntity& entity, const std::string& schluessel) {
    return boost::any_cast<Wert>(&entity.getWert(schluessel));
}

/// An answer that holds a `PIIdentifierMenge` of copies for the caller to own.
boost::any uebergibKopien(const std::vector<IdentifierImpl>& identifier);

}  // namespace noktrarules_27_0

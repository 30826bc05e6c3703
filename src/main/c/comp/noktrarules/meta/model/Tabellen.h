#pragma once

#include <stdexcept>
#include <string>

#include "comp/base/Concat.h"

namespace noktrarules_27_0 {

// Reading the tables in which a rule set describes its data type.

template <typename... Teile>
std::runtime_error tabellenFehler(const Teile&... teile) {
    return std::runtime_error(alvo::concat("Fehlerhafte Metadaten: ", teile...));
}

inline std::runtime_error containerFehlt(std::string_view pfad) {
    return tabellenFehler("Ein Container auf dem Pfad '", pfad, "' fehlt.");
}

/// A text of a descriptor that must not be null.
inline std::string leseText(const char* text) {
    if (text == nullptr) {
        throw tabellenFehler("Ein Text fehlt.");
    }
    return text;
}

/// Visits the records of a table, which may be null, up to the one without a path.
template <typename Beschreibung, typename Besucher>
void besucheTabelle(const Beschreibung* tabelle, const Besucher& besuche) {
    for (; tabelle != nullptr && tabelle->pfadName != nullptr; ++tabelle) {
        besuche(*tabelle);
    }
}

/// The same for a list of tables, which may be null, up to its null entry.
template <typename Beschreibung, typename Besucher>
void besucheTabellen(const Beschreibung* const* tabellen, const Besucher& besuche) {
    for (; tabellen != nullptr && *tabellen != nullptr; ++tabellen) {
        besucheTabelle(*tabellen, besuche);
    }
}

}  // namespace noktrarules_27_0

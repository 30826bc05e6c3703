#pragma once

#include <memory>
#include <string_view>

#include "comp/noktrarules/values/identifier/IdentifierImpl.h"

namespace noktrarules_27_0 {

/// Identifiers of any class, owned by the list.
using EigeneIdentifier = std::vector<std::unique_ptr<const IIdentifier>>;

/// Reads "Name[1,2]" as an identifier outside any USB. Throws like `IdentifierMuster`.
std::unique_ptr<IdentifierImpl> erzeugeIdentifier(std::string_view eintrag);

/// Both read entries joined by ";"; the empty text has none.
std::vector<IdentifierImpl> parseIdentifierListe(std::string_view text);
EigeneIdentifier erzeugeIdentifierListe(std::string_view text);

inline std::unique_ptr<const IIdentifier> klone(const IIdentifier& identifier) {
    return std::unique_ptr<const IIdentifier>(identifier.clone());
}

EigeneIdentifier klone(const std::vector<IdentifierImpl>& identifier);

/// Appends copies that have `index` at `position`, counted from 0. A position that an identifier does not
/// have throws `std::runtime_error`.
void erzeugeIdentifierMitIndex(const std::vector<IdentifierImpl>& identifier, std::int32_t index,
                               int position, EigeneIdentifier& liste);

/// At least 1.
std::int32_t hoechsterIndex(const IIdentifier& identifier);

}  // namespace noktrarules_27_0

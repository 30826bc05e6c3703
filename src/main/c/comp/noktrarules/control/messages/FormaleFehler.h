#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "comp/noktrarules/control/api/FormalPruefungsKontext.h"
#include "comp/noktrarules/control/messages/IFormaleFehlerConstants.h"

namespace noktrarules_27_0 {

/// What the formal check of one value answers.
inline constexpr std::int32_t kFormalGueltig = 0;
inline constexpr std::int32_t kFormalFehlerhaft = 1;
inline constexpr std::int32_t kFormalTestIdNummer = 2;  ///< Reported like an error, but the value is used.

/// Templates from the lookup that the context asks for; see `DefaultFehlerLookup`.
std::string getFormalenFehlerText(std::int32_t code, const FormalPruefungsKontext& kontext);
std::string getVordefiniertFehlerText(std::string_view key, std::int32_t id,
                                      const FormalPruefungsKontext& kontext);

/// Where the field under check is, in the words of its store.
std::string feldPfad(const FormalPruefungsKontext& kontext);

/// Fills "<fieldName>".
std::string ersetzeFeldname(std::string vorlage, const FormalPruefungsKontext& kontext);

/// Fills "$Feld.Wert$" with the value and then "$Feld$", also inside that value, with the marked path.
std::string ersetzeFeldWert(std::string vorlage, const FormalPruefungsKontext& kontext);

/// Adds a value error with copies of `identifier`, unless `ohneMeldung`. Either way it answers
/// `kFormalFehlerhaft`, or `kFormalTestIdNummer` for the key "testIDNummer".
std::int32_t fuegeFormalenFehlerEin(IErgebnis* ergebnis, std::string_view key, const IIdentifier* identifier,
                                    const std::string& text, bool ohneMeldung);

/// Fills in the field's name and reports as `fuegeFormalenFehlerEin` does. A context that is `ohneMeldung`
/// needs no identifier, sink or store.
std::int32_t meldeFormalenFehler(std::string_view key, std::string vorlage,
                                 const FormalPruefungsKontext& kontext);

}  // namespace noktrarules_27_0

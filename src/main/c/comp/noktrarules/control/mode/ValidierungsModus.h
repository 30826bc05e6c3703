#pragma once

#include <cstdint>

#include "comp/noktrarules/format/display/DarstellungsInformation.h"
#include "comp/noktrarules/values/basic/Kalender.h"

namespace noktrarules_27_0 {

class IDefdatenSteuernummer;

/// How far a run goes. Any other value acts as `gesamtPruefung`.
enum class Pruefungsart : std::int32_t {
    nurFormalOhnePflichtFeldPruefung = 0,
    gesamtPruefungMitAbbruchBeiFormalenFehlern = 1,  ///< Test identification numbers do not stop it.
    gesamtPruefung = 2,
};

/// Which rules run. A rule set rejects any other value.
enum class Regelart : std::int32_t {
    FEHLER = 0,
    HINWEIS = 1,  ///< Formal errors are looked for but not reported.
    ALLE = 2,
};

/// What the caller wants of a validation run. By default: everything, as of today, without master data.
class ValidierungsModus {
public:
    ValidierungsModus() = default;
    ValidierungsModus(const ValidierungsModus&) = default;
    ValidierungsModus& operator=(const ValidierungsModus&) = default;
    virtual ~ValidierungsModus() = default;

    /// The tax master data; not owned, may be null.
    const IDefdatenSteuernummer* defdatenSteuernummer = nullptr;

    /// Raw settings; the run evaluates them.
    DarstellungsInformation darstellungsInformation;

    Pruefungsart pruefungsart = Pruefungsart::gesamtPruefung;
    Regelart regelart = Regelart::ALLE;

    /// The day number that date rules take for today.
    std::int32_t aktuellesDatumFuerTest = heute();
};

}  // namespace noktrarules_27_0

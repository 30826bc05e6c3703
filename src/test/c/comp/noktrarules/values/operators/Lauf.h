#pragma once

#include <string>
#include <utility>
#include <vector>

#include "comp/noktrarules/control/context/RuntimeKontext.h"
#include "comp/noktrarules/control/mode/ValidierungsModus.h"
#include "comp/noktrarules/values/operators/RuntimeController.h"

#include "support/FakeMetaData.h"
#include "support/RecordingLogger.h"

namespace noktrarules_27_0 {

/// Values by identifier text.
using Werte = std::vector<std::pair<std::string, std::string>>;

/// In place of a value: it has failed the formal check.
inline constexpr const char* kFehlerhaft = "(fehlerhaft)";

/// The first line of the first `Anlage`.
inline const IndexListe kZeile{-2, 1, 1};

IdentifierImpl id(std::string_view text);

/// The lines of a field in the first `Anlage`; the empty text leaves a line out.
Werte spalte(const std::string& feld, const std::vector<std::string>& zeilen);
Werte operator+(Werte a, const Werte& b);

/// The value, then "+" if it may grow, "-" if it may shrink and "?" if it is not relevant.
std::string zeige(const QIMRationalNumber& zahl);

/// What a run borrows. The data type has two top elements with up to nine lines each:
/// `Anlage` with the numbers `Betrag` and `Preis`, `Text`, the partly known `Datum` and the ranges `Zeitraum`
/// and `Saison`; and `Betrieb`, in USBs, with the number `Umsatz` and its USB index field to be, `Nr`.
struct Umgebung {
    explicit Umgebung(std::vector<std::string> usbIndexFelder);

    support::FakeMetaData meta;
    support::RecordingLogger log;
    ValidationLogger logger{&log};
    ValidierungsModus modus;
    RuntimeKontext kontext{&meta};
};

/// A run whose formal check is over.
class Lauf : public Umgebung, public RuntimeController {
public:
    explicit Lauf(const Werte& werte = {}, std::vector<std::string> usbIndexFelder = {});

    /// Makes it a partial check of these identifiers, which fixes the given positions.
    Lauf& nur(const std::vector<std::string>& felder, const std::vector<std::size_t>& festePositionen = {});

    void regelNichtAusgewertet(const std::string& grund) override { uebersprungen.push_back(grund); }

    std::vector<std::string> uebersprungen;
};

}  // namespace noktrarules_27_0

#pragma once

#include <string>

#include <gtest/gtest.h>

#include "comp/base/Concat.h"
#include "comp/noktrarules/control/support/DatenImpl.h"
#include "comp/noktrarules/control/support/ErgebnisFacade.h"
#include "comp/noktrarules/control/support/ValidationLogger.h"
#include "comp/noktrarules/format/definition/IFormatDefinition.h"

#include "support/Darstellung.h"
#include "support/FakeMetaData.h"
#include "support/RecordingLogger.h"

namespace support {

/// What a format says of a value; both texts are empty for a valid one.
struct FormalerBefund {
    int antwort = 0;
    std::string key;
    std::string text;  ///< It names the field as "$F/1.1$".

    /// "0" for a valid value, "1 key: text" for a formal error.
    std::string zeile() const { return antwort == 0 ? "0" : alvo::concat(antwort, ' ', key, ": ", text); }
};

struct Pruefumgebung {
    DarstellungsWerte einstellungen;
    const noktrarules_27_0::IDefdatenSteuernummer* defdaten = nullptr;
    bool pelm = false;
    RecordingLogger* logger = nullptr;
};

inline FormalerBefund pruefeFormat(const noktrarules_27_0::IFormatDefinition& format, const std::string& wert,
                                   const Pruefumgebung& umgebung = {}) {
    using namespace noktrarules_27_0;
    const IdentifierImpl feld("F", {1, 1}, kNichtVorhanden);
    const DarstellungsInformation ausgewertet = darstellung(umgebung.einstellungen);
    const DatenImpl daten;
    const FakeMetaData meta;
    RecordingLogger still;
    ValidationLogger logger(umgebung.logger != nullptr ? umgebung.logger : &still);
    ErgebnisFacade ergebnis;

    const int antwort = format.pruefe(
        {wert, &feld, &ergebnis, false, &ausgewertet, umgebung.defdaten, &logger, &daten, umgebung.pelm},
        &meta);
    const auto eintraege = ergebnis.getEintraege();
    EXPECT_EQ(eintraege.size(), antwort == 0 ? 0U : 1U) << "a failed check reports once: " << wert;
    return eintraege.empty() ? FormalerBefund{antwort}
                             : FormalerBefund{antwort, eintraege[0].regelNummer, eintraege[0].text};
}

inline std::string nachIntern(const noktrarules_27_0::IFormatDefinition& format, const std::string& wert,
                              const Pruefumgebung& umgebung = {}) {
    return format.konvertiere(wert, darstellung(umgebung.einstellungen), false, umgebung.defdaten);
}

inline std::string nachDarstellung(const noktrarules_27_0::IFormatDefinition& format, const std::string& wert,
                                   const Pruefumgebung& umgebung = {}) {
    return format.konvertiere(wert, darstellung(umgebung.einstellungen), true, umgebung.defdaten);
}

/// Throws unless the property has exactly that type.
template <typename Typ = std::string>
Typ eigenschaft(const noktrarules_27_0::IFormatDefinition& format, const std::string& schluessel) {
    return boost::any_cast<Typ>(format.getEigenschaft(schluessel));
}

}  // namespace support

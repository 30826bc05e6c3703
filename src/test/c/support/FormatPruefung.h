#pragma once

#include <string>

#include <gtest/gtest.h>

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
};

struct Pruefumgebung {
    noktrarules_27_0::DarstellungsInformation ausgewertet = darstellung();
    const noktrarules_27_0::IDefdatenSteuernummer* defdaten = nullptr;
    bool pelm = false;
    RecordingLogger* logger = nullptr;
};

inline FormalerBefund pruefeFormatIn(const Pruefumgebung& umgebung,
                                     const noktrarules_27_0::IFormatDefinition& format,
                                     const std::string& wert) {
    using namespace noktrarules_27_0;
    const IdentifierImpl feld("F", {1, 1}, kNichtVorhanden);
    const DatenImpl daten;
    const FakeMetaData meta;
    RecordingLogger still;
    ValidationLogger logger(umgebung.logger != nullptr ? umgebung.logger : &still);
    ErgebnisFacade ergebnis;

    const int antwort = format.pruefe({wert, &feld, &ergebnis, false, &umgebung.ausgewertet,
                                       umgebung.defdaten, &logger, &daten, umgebung.pelm},
                                      &meta);
    const auto eintraege = ergebnis.getEintraege();
    EXPECT_EQ(eintraege.size(), antwort == 0 ? 0U : 1U) << "a failed check reports once: " << wert;
    return eintraege.empty() ? FormalerBefund{antwort}
                             : FormalerBefund{antwort, eintraege[0].regelNummer, eintraege[0].text};
}

inline FormalerBefund pruefeFormat(const noktrarules_27_0::IFormatDefinition& format, const std::string& wert,
                                   const DarstellungsWerte& einstellungen = {}) {
    return pruefeFormatIn({darstellung(einstellungen)}, format, wert);
}

/// Throws unless the property has exactly that type.
template <typename Typ = std::string>
Typ eigenschaft(const noktrarules_27_0::IFormatDefinition& format, const std::string& schluessel) {
    return boost::any_cast<Typ>(format.getEigenschaft(schluessel));
}

}  // namespace support

#pragma once

#include <memory>
#include <string>

#include "comp/base/Concat.h"
#include "comp/noktrarules/format/definition/FormatDefinitionFactory.h"
#include "comp/noktrarules/format/display/DarstellungsInformation.h"
#include "comp/noktrarules/meta/api/MetaBeschreibung.h"

#include "support/FakeDefdatenSteuernummer.h"
#include "support/FakeMetaData.h"
#include "support/FormatPruefung.h"

namespace support {

/// Runs values through one format from the factory, as the field "F/1.1".
struct FormatProbe {
    template <typename Parameter>
    FormatProbe(noktrarules_27_0::FormatArt art, const Parameter& parameter)
        : format(noktrarules_27_0::createFormatDefinition(art, &parameter)) {}

    std::unique_ptr<noktrarules_27_0::IFormatDefinition> format;
    noktrarules_27_0::DarstellungsInformation einstellungen;  ///< Raw.
    FakeMetaData meta;
    FakeDefdatenSteuernummer defdaten;
    bool pelm = false;

    /// The answer and the finding: "0" for a valid value, "1 key: text" for a formal error.
    std::string pruefe(const std::string& wert) const {
        const auto [antwort, key, text] = pruefeFormatIn({ausgewertet(), &defdaten, pelm}, *format, wert);
        return antwort == 0 ? "0" : alvo::concat(antwort, ' ', key, ": ", text);
    }

    std::string nachIntern(const std::string& wert) const {
        return format->konvertiere(wert, ausgewertet(), false, &defdaten);
    }
    std::string nachDarstellung(const std::string& wert) const {
        return format->konvertiere(wert, ausgewertet(), true, &defdaten);
    }

    template <typename Typ>
    Typ eigenschaft(const std::string& schluessel) const {
        return support::eigenschaft<Typ>(*format, schluessel);
    }

    noktrarules_27_0::DarstellungsInformation ausgewertet() const {
        return {meta.getDezimaltrenner(), einstellungen, meta.getVZJahr()};
    }
};

}  // namespace support

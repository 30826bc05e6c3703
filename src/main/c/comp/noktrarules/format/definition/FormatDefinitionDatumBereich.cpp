/*
 * Checks and converts a value that holds two dates around a separator. The check works on the
 * value as delivered: it takes the date format and separator from the display settings in the
 * context, splits the value, parses both halves to numbers and compares them. Conversion instead
 * hands the internal format and separator to the display settings, which rewrite the value. Both
 * paths use the separator and range kind stored by the constructor, and the date format kept by
 * the base class.
 */
#include "comp/noktrarules/format/definition/FormatDefinitionDatumBereich.h"

#include <vector>

#include "comp/noktrarules/control/messages/FormaleFehler.h"
#include "comp/noktrarules/format/definition/Feldtypen.h"
#include "comp/noktrarules/format/display/DarstellungsInformation.h"
#include "comp/noktrarules/meta/api/IMetaDataValidierung.h"
#include "comp/noktrarules/meta/api/IMetaFeld.h"
#include "comp/noktrarules/meta/api/MetaBeschreibung.h"
#include "comp/noktrarules/values/basic/DatumsErgaenzung.h"
#include "comp/noktrarules/values/basic/DatumsParser.h"

namespace noktrarules_27_0 {

namespace {

using Keys = IFormaleFehlerConstants;

constexpr int kMeldungUngueltig = 63;
constexpr int kMeldungEndeVorAnfang = 64;
constexpr int kMeldungZuFrueh = 65;

}  // namespace

FormatDefinitionDatumBereich::FormatDefinitionDatumBereich(const FormatParameterDatumBereich& parameter)
    : FormatDefinitionDatum({parameter.format, parameter.jahrPruefen}),
      bereichTrenner_(parameter.bereichTrenner),
      bereichsArt_(parameter.bereichsArt) {
    // Describes the whole range instead of one date: a format of ten characters and a separator of
    // one give a text of 21.
    beschreibe(kTypDatumBereich, parameter.format + bereichTrenner_ + parameter.format);
    setEigenschaft(IMetaFeld::KEY_TeilBekanntArt, {});
}

int FormatDefinitionDatumBereich::pruefe(const FormalPruefungsKontext& kontext,
                                         const IMetaDataValidierung* meta) const {
    const DarstellungsInformation& darstellung = *kontext.getDarstellungsInformation();
    const std::string format = darstellung.getDarstellungsFormat(getDatumsFormat());
    const std::string trenner = darstellung.getDatumBereichTrenner(bereichTrenner_);
    const auto fehler = [&](std::string_view key, int code) {
        return melde(key, code, format + trenner + format, kontext);
    };

    // Tested before the split, so that a missing separator gets a key of its own; the message code
    // is the one also used for an unreadable date.
    if (kontext.getWert().find(trenner) == std::string::npos) {
        return fehler(Keys::datumBereichTrennerFehlt, kMeldungUngueltig);
    }
    std::vector<DatumsAngabe> daten;
    zerlegeDatumsbereich(kontext.getWert(), trenner, format,
                         darstellung.erlaubtAbschliessendenPunkt(getDatumsFormat()), meta->getVZJahr(),
                         bereichsArt_, daten);
    // Both entries are read without a size test, so the split has to fill in two even when a half
    // is unreadable.
    const std::optional<std::int32_t> von = versucheParseDatum(daten[0]);
    const std::optional<std::int32_t> bis = versucheParseDatum(daten[1]);
    if (!von || !bis) {
        return fehler(Keys::datumBereichFormatFalsch, kMeldungUngueltig);
    }
    // Equal dates pass, so a range may cover a single day.
    if (*bis < *von) {
        return fehler(Keys::datumBereichNichtGueltig, kMeldungEndeVorAnfang);
    }
    // Testing the start is enough here, since the end is already known not to lie before it.
    return istZuFrueh(*von) ? fehler(Keys::datumBereichDatumFalsch, kMeldungZuFrueh) : kFormalGueltig;
}

int FormatDefinitionDatumBereich::getFormatTyp() const {
    return kFormatDatumBereich;
}

std::string FormatDefinitionDatumBereich::konvertiere(const std::string& wert,
                                                      const DarstellungsInformation& darstellung,
                                                      bool nachDarstellung,
                                                      const IDefdatenSteuernummer*) const {
    if (wert.empty()) {
        return wert;
    }
    const std::string& format = getDatumsFormat();
    if (nachDarstellung) {
        return darstellung.konvertiereDatumBereichNachDarstellung(wert, format, bereichTrenner_,
                                                                  bereichsArt_);
    }
    return darstellung.konvertiereDatumBereichNachIntern(wert, format, bereichTrenner_, bereichsArt_);
}

}  // namespace noktrarules_27_0

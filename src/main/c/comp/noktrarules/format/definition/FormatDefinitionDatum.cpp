/*
 * Checks a date in the layout of the delivery, converts it between that layout and the internal
 * one, and publishes its format and length as properties. The check works on one `DatumsAngabe` in
 * a fixed order: the year is completed, a partially known date is checked and filled in, and only
 * then is the whole parsed and compared with the earliest year. Each rejection passes through
 * `melde`, which writes the expected format into the message.
 */
#include "comp/noktrarules/format/definition/FormatDefinitionDatum.h"

#include <array>
#include <vector>

#include "comp/noktrarules/control/messages/FormaleFehler.h"
#include "comp/noktrarules/control/support/ValidationLogger.h"
#include "comp/noktrarules/format/definition/Feldtypen.h"
#include "comp/noktrarules/format/display/DarstellungsInformation.h"
#include "comp/noktrarules/meta/api/IMetaDataValidierung.h"
#include "comp/noktrarules/meta/api/IMetaFeld.h"
#include "comp/noktrarules/meta/api/MetaBeschreibung.h"
#include "comp/noktrarules/values/basic/DatumsErgaenzung.h"
#include "comp/noktrarules/values/basic/DatumsFormat.h"
#include "comp/noktrarules/values/basic/DatumsParser.h"
#include "comp/noktrarules/values/basic/Kalender.h"
#include "comp/noktrarules/values/basic/StringHelper.h"
#include "comp/noktrarules/values/basic/TeilbekanntesDatum.h"

namespace noktrarules_27_0 {

namespace {

using Keys = IFormaleFehlerConstants;

constexpr int kMeldungUngueltig = 51;
constexpr int kMeldungZuFrueh = 52;
constexpr int kFruehestesJahr = 1900;

/// "d.M.yyyy" and "dd.MM.yyyy" both read "TT.MM.JJJJ".
std::string fuerMeldung(const std::string& format) {
    // The letters are reduced to single ones first, since replacing each "d" of "dd" would give
    // "TTTT".
    const std::string mitTag = ersetzeAlle(ohneFuehrendeNullen(format), "d", "TT");
    return ersetzeZeichen(ersetzeAlle(mitTag, "M", "MM"), 'y', 'J');
}

}  // namespace

FormatDefinitionDatum::FormatDefinitionDatum(const FormatParameterDatum& parameter)
    : format_(parameter.format),
      jahrPruefen_(parameter.jahrPruefen),
      teilBekanntArt_(parameter.teilBekanntArt) {
    constexpr std::array kNamen{"Bekannt", "TagOptional", "MonatOptional", "JahrOptional"};
    beschreibe(kTypDatum, format_);
    // The constant serves as index into `kNamen`, so the names must stay in the order of the
    // constants. A value outside the range sets no property.
    if (teilBekanntArt_ >= kBekannt && teilBekanntArt_ <= kJahrOptional) {
        setEigenschaft(IMetaFeld::KEY_TeilBekanntArt, std::string(kNamen[teilBekanntArt_]));
    }
}

void FormatDefinitionDatum::beschreibe(std::string_view feldtyp, const std::string& format) {
    const int laenge = static_cast<int>(format.size());
    setEigenschaft(IMetaFeld::KEY_Feldtyp, std::string(feldtyp));
    setEigenschaft(IMetaFeld::KEY_Format, mitInternenBuchstaben(format));
    // Both limits are the length of the format as passed in: "dd.MM.yyyy" gives 10 for each.
    setEigenschaft(IMetaFeld::KEY_MinLaenge, laenge);
    setEigenschaft(IMetaFeld::KEY_MaxLaenge, laenge);
}

int FormatDefinitionDatum::pruefe(const FormalPruefungsKontext& kontext,
                                  const IMetaDataValidierung* meta) const {
    if (kontext.getLogger()->isDebugEnabled()) {
        // The placeholder stays unfilled.
        kontext.getLogger()->debug("Validiere Datum <###> .");
    }
    const DarstellungsInformation& darstellung = *kontext.getDarstellungsInformation();
    const std::string format = darstellung.getDarstellungsFormat(format_);
    DatumsAngabe angabe(kontext.getWert(), format);
    // `meta` must not be null, as its year is fetched for every value, even one that is already
    // complete.
    ergaenzeJahr(angabe, format_, darstellung.erlaubtAbschliessendenPunkt(format_), meta->getVZJahr());

    // A value that cannot be split is not reported here but goes on to the parse below, which
    // rejects it with code 51 if it cannot read it.
    if (hasTeilBekanntArt() && istDatumZerlegbar(angabe)) {
        if (const int code = pruefeTeilbekanntesDatum(angabe, teilBekanntArt_); code != 0) {
            return melde(Keys::datumFalsch, code, format, kontext);
        }
        std::vector<Datumsbestandteil> unbekannt;
        // The parse below reads `angabe`, so the unknown parts have to be filled in by then.
        ergaenzeTeilbekanntesDatum(angabe, unbekannt);
    }

    const std::optional<std::int32_t> datum = versucheParseDatum(angabe);
    if (!datum) {
        return melde(Keys::datumFormatFalsch, kMeldungUngueltig, format, kontext);
    }
    // Needs the parsed date, so an unreadable value gets code 51 and never 52.
    return istZuFrueh(*datum) ? melde(Keys::datumFalsch, kMeldungZuFrueh, format, kontext) : kFormalGueltig;
}

int FormatDefinitionDatum::getFormatTyp() const {
    return kFormatDatum;
}

std::string FormatDefinitionDatum::konvertiere(const std::string& wert,
                                               const DarstellungsInformation& darstellung,
                                               bool nachDarstellung, const IDefdatenSteuernummer*) const {
    // An empty value has no date to convert and comes back unchanged.
    if (wert.empty()) {
        return wert;
    }
    return nachDarstellung ? darstellung.konvertiereDatumNachDarstellung(wert, format_, hasTeilBekanntArt())
                           : darstellung.konvertiereDatumNachIntern(wert, format_, hasTeilBekanntArt());
}

bool FormatDefinitionDatum::hasTeilBekanntArt() const {
    return teilBekanntArt_ != kBekannt;
}

bool FormatDefinitionDatum::istZuFrueh(std::int32_t datum) const {
    // With the check on, 31.12.1899 is too early and 01.01.1900 passes; with it off, no year is
    // too early.
    return jahrPruefen_ && zuKalendertag(datum).jahr < kFruehestesJahr;
}

int FormatDefinitionDatum::melde(std::string_view key, int code, const std::string& format,
                                 const FormalPruefungsKontext& kontext) const {
    // `code` selects the message text, while `key` is what the error is reported under. The
    // placeholder comes from a virtual method, so a subclass with other templates can replace its
    // own token here.
    const std::string vorlage = getFormalenFehlerText(code, kontext);
    return meldeFormalenFehler(key, ersetzeAlle(vorlage, getFormatPlatzhalter(), fuerMeldung(format)),
                               kontext);
}

}  // namespace noktrarules_27_0

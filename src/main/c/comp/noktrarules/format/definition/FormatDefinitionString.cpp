/*
 * Checks and converts text fields of three shapes, and the constructor that ran decides which:
 * free text with an optional pattern, a closed list, or free text with proposals. The check tests
 * pattern or list first, then line breaks, then the length, and reports only the first fault. A
 * set `werte_` marks the closed list; its values and their display texts belong together by
 * position, and conversion relies on that.
 */
#include "comp/noktrarules/format/definition/FormatDefinitionString.h"

#include <algorithm>

#include "comp/noktrarules/control/messages/FormaleFehler.h"
#include "comp/noktrarules/format/definition/Feldtypen.h"
#include "comp/noktrarules/format/definition/Laengenpruefung.h"
#include "comp/noktrarules/format/display/DarstellungsInformation.h"
#include "comp/noktrarules/meta/api/IMetaFeld.h"
#include "comp/noktrarules/meta/api/MetaBeschreibung.h"
#include "comp/noktrarules/values/basic/Regex.h"

namespace noktrarules_27_0 {

namespace {

using Keys = IFormaleFehlerConstants;

constexpr int kMeldungZeilenumbruch = 48;

/// A pattern may backtrack for seconds on a long value. Beyond this size, one that is too long anyway is
/// spared the pattern and all other tests. Without a pattern, the tests keep their order.
constexpr std::ptrdiff_t kMaxLaengeFuerMuster = 128;

// The array ends with a null pointer, and a null array counts as an empty list.
std::vector<std::string> liesListe(const char* const* texte) {
    std::vector<std::string> liste;
    for (; texte != nullptr && *texte != nullptr; ++texte) {
        liste.emplace_back(*texte);
    }
    return liste;
}

// Either character alone counts, so all usual line endings are found.
bool hatZeilenumbruch(std::string_view wert) {
    return wert.find('\n') != wert.npos || wert.find('\r') != wert.npos;
}

}  // namespace

FormatDefinitionString::FormatDefinitionString(const FormatParameterString& parameter)
    : minLaenge_(parameter.minLaenge),
      maxLaenge_(parameter.maxLaenge),
      minLaengeFeld_(parameter.minLaengeFeld),
      maxLaengeFeld_(parameter.maxLaengeFeld),
      zeilenumbruch_(parameter.zeilenumbruch),
      fehlertext_(parameter.fehlertext) {
    setEigenschaft(IMetaFeld::KEY_Feldtyp, std::string(kTypString));
    // Only the property gets the 1; the check keeps `kOhneAngabe` as its minimum.
    setEigenschaft(IMetaFeld::KEY_MinLaenge,
                   minLaenge_ == kOhneAngabe ? boost::any(1L) : boost::any(minLaenge_));
    setEigenschaft(IMetaFeld::KEY_MaxLaenge, maxLaenge_);
    setEigenschaft(IMetaFeld::KEY_Zeilenumbruch, zeilenumbruch_);
    if (*parameter.muster != '\0') {
        // The pattern is not owned: the object keeps the address of the cached one, which has to
        // outlive it.
        muster_ = &Regex::cached(parameter.muster);
        kannPassen_ = parameter.kannPassen;
        setEigenschaft(IMetaFeld::KEY_Muster, std::string(parameter.muster));
    }
    if (!fehlertext_.empty()) {
        setEigenschaft(IMetaFeld::KEY_Fehlertext, fehlertext_);
    }
}

FormatDefinitionString::FormatDefinitionString(const FormatParameterEnumeration& parameter)
    : fehlertext_(parameter.fehlertext),
      werte_(liesListe(parameter.werte)),
      oberflaechenwerte_(liesListe(parameter.oberflaechenwerte)) {
    setEigenschaft(IMetaFeld::KEY_Feldtyp, std::string(kTypEnumeration));
    setEigenschaft(IMetaFeld::KEY_MinLaenge, 1);
    setEigenschaft(IMetaFeld::KEY_MaxLaenge, kOhneAngabe);
    setEigenschaft(IMetaFeld::KEY_Fehlertext, fehlertext_);
    // `werte_` is set even if the list is empty, in which case the check accepts no value at all.
    setEigenschaft(IMetaFeld::KEY_EnumerationWerte, *werte_);
    setEigenschaft(IMetaFeld::KEY_EnumerationOberflaechenwerte, oberflaechenwerte_);
}

// The proposals go into the property only. As `werte_` stays unset, the check does not hold a
// value against them; it still refuses line breaks and tests the maximal length.
FormatDefinitionString::FormatDefinitionString(const FormatParameterNichtAbgeschlosseneEnumeration& parameter)
    : maxLaenge_(parameter.maxLaenge), maxLaengeFeld_(parameter.maxLaenge) {
    setEigenschaft(IMetaFeld::KEY_Feldtyp, std::string(kTypNichtAbgeschlosseneEnumeration));
    setEigenschaft(IMetaFeld::KEY_MinLaenge, 1);
    setEigenschaft(IMetaFeld::KEY_MaxLaenge, maxLaenge_);
    setEigenschaft(IMetaFeld::KEY_EnumerationWerte, liesListe(parameter.werte));
}

int FormatDefinitionString::pruefe(const FormalPruefungsKontext& kontext, const IMetaDataValidierung*) const {
    const std::string& wert = kontext.getWert();
    // With a maximum of 100, a value of 120 bytes still meets the pattern and may be reported for
    // it, while one of 200 bytes is reported for its length. Passing no minimum leaves the maximum
    // as the only test.
    if (muster_ != nullptr && maxLaenge_ > 0 && std::ssize(wert) > maxLaenge_ &&
        std::ssize(wert) > kMaxLaengeFuerMuster) {
        return pruefeTextlaenge(kontext, kOhneAngabe, maxLaenge_);
    }
    if (!passtZuMuster(wert, *kontext.getDarstellungsInformation())) {
        return meldeFormalenFehler(Keys::stringFalschesMuster, ersetzeFeldWert(fehlertext_, kontext),
                                   kontext);
    }
    if (!zeilenumbruch_ && hatZeilenumbruch(wert)) {
        return meldeFormalenFehler(Keys::stringMitNewline,
                                   getFormalenFehlerText(kMeldungZeilenumbruch, kontext), kontext);
    }
    return pruefeTextlaenge(kontext, minLaenge_, maxLaenge_);
}

bool FormatDefinitionString::passtZuMuster(const std::string& wert,
                                           const DarstellungsInformation& darstellung) const {
    if (!werte_) {
        // `kannPassen_` runs before the expression and spares it when it answers false, so it must
        // not refuse a value that the pattern would match.
        return muster_ == nullptr ||
               ((kannPassen_ == nullptr || kannPassen_(wert)) && muster_->matches(wert));
    }
    // When conversion is on, the delivered value is still a display text here, so it is looked up
    // among those.
    const std::vector<std::string>& erlaubt = konvertiertWerte(darstellung) ? oberflaechenwerte_ : *werte_;
    return std::ranges::find(erlaubt, wert) != erlaubt.end();
}

bool FormatDefinitionString::konvertiertWerte(const DarstellungsInformation& darstellung) const {
    // The order protects the dereference: display texts are filled only by the constructor that
    // also sets `werte_`, so a format without a list stops at the second test.
    return darstellung.isKonvertiereEnumerationen() && !oberflaechenwerte_.empty() && !werte_->empty();
}

int FormatDefinitionString::getFormatTyp() const {
    return kFormatString;
}

std::string FormatDefinitionString::konvertiere(const std::string& wert,
                                                const DarstellungsInformation& darstellung,
                                                bool nachDarstellung, const IDefdatenSteuernummer*) const {
    if (!konvertiertWerte(darstellung)) {
        return wert;
    }
    const std::vector<std::string>& von = nachDarstellung ? *werte_ : oberflaechenwerte_;
    const std::vector<std::string>& nach = nachDarstellung ? oberflaechenwerte_ : *werte_;
    // A value that is not found gets the size of `von` as its index and stays as it is. So does
    // one without a partner: with three values and two display texts, the third is kept. Of
    // duplicates, the first counts.
    const auto index = std::ranges::find(von, wert) - von.begin();
    return index < std::min(std::ssize(von), std::ssize(nach)) ? nach[index] : wert;
}

}  // namespace noktrarules_27_0

/*
 * Checks and converts a field whose one valid value is a configured text. The check compares with
 * the text from the display settings, or with the field's own where they have none; conversion
 * swaps one for the other.
 */
#include "comp/noktrarules/format/definition/FormatDefinitionJa.h"

#include "comp/noktrarules/control/messages/FormaleFehler.h"
#include "comp/noktrarules/format/definition/Feldtypen.h"
#include "comp/noktrarules/format/display/DarstellungsInformation.h"
#include "comp/noktrarules/meta/api/IMetaFeld.h"
#include "comp/noktrarules/meta/api/MetaBeschreibung.h"
#include "comp/noktrarules/values/basic/StringHelper.h"

namespace noktrarules_27_0 {

namespace {

constexpr int kMeldungNurJa = 50;

}  // namespace

FormatDefinitionJa::FormatDefinitionJa(const FormatParameterJa& parameter) : wertWahr_(parameter.wertWahr) {
    // With only one valid text, both lengths are its size: "X" gives 1 and 1.
    setEigenschaft(IMetaFeld::KEY_MinLaenge, static_cast<int>(wertWahr_.size()));
    setEigenschaft(IMetaFeld::KEY_MaxLaenge, static_cast<int>(wertWahr_.size()));
    setEigenschaft(IMetaFeld::KEY_Feldtyp, std::string(kTypJa));
    setEigenschaft(IMetaFeld::KEY_WertWahr, wertWahr_);
}

int FormatDefinitionJa::pruefe(const FormalPruefungsKontext& kontext, const IMetaDataValidierung*) const {
    const std::string_view ja = kontext.getDarstellungsInformation()->getWertWahrOder(wertWahr_);
    if (kontext.getWert() == ja) {
        return kFormalGueltig;
    }
    // The message names the same text that was compared, so the user reads the form that is
    // expected in the delivery.
    return meldeFormalenFehler(IFormaleFehlerConstants::feldJaFalsch,
                               ersetzeAlle(getFormalenFehlerText(kMeldungNurJa, kontext), "<trueValue>", ja),
                               kontext);
}

int FormatDefinitionJa::getFormatTyp() const {
    return kFormatJa;
}

std::string FormatDefinitionJa::konvertiere(const std::string& wert,
                                            const DarstellungsInformation& darstellung, bool nachDarstellung,
                                            const IDefdatenSteuernummer*) const {
    if (wert.empty() || darstellung.getWertWahr() == DarstellungsInformation::kNichtGesetzt) {
        return wert;
    }
    // The value is not compared here. With "X" inside and "1" in the delivery, the way inward
    // turns "1" into "X", but "abc" as well; only `pruefe` on the delivered value tells them
    // apart.
    return nachDarstellung ? darstellung.getWertWahr() : wertWahr_;
}

}  // namespace noktrarules_27_0

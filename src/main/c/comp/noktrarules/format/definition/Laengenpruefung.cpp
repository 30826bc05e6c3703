#include "comp/noktrarules/format/definition/Laengenpruefung.h"

#include "comp/noktrarules/control/messages/FormaleFehler.h"
#include "comp/noktrarules/values/basic/StringHelper.h"

namespace noktrarules_27_0 {

namespace {

constexpr int kMeldungZuKurz = 46;
constexpr int kMeldungZuLang = 47;

}  // namespace

int pruefeTextlaenge(const FormalPruefungsKontext& kontext, int minLaenge, int maxLaenge) {
    const auto melde = [&](std::string_view key, int code, std::string_view platzhalter, int grenze) {
        return meldeFormalenFehler(
            key, ersetzeAlle(getFormalenFehlerText(code, kontext), platzhalter, toString(grenze)), kontext);
    };
    const auto laenge = std::ssize(kontext.getWert());
    if (laenge < minLaenge) {
        return melde(IFormaleFehlerConstants::stringZuKurz, kMeldungZuKurz, "<minLength>", minLaenge);
    }
    if (maxLaenge > 0 && laenge > maxLaenge) {
        return melde(IFormaleFehlerConstants::stringZuLang, kMeldungZuLang, "<maxLength>", maxLaenge);
    }
    return kFormalGueltig;
}

}  // namespace noktrarules_27_0

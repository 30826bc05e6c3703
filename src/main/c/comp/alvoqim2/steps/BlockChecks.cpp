#include "comp/alvoqim2/steps/BlockChecks.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "comp/alvoqim2/Log.h"
#include "comp/alvoqim2/data/MetaZugriff.h"
#include "comp/noktrarules/meta/model/MetaFeld.h"
#include "comp/util/StringHelpers.h"

namespace alvo::qim2 {

namespace {

constexpr int kRegelSteuernummerFremd = 80;
constexpr std::size_t kFinanzamtStellen = 4;

std::string trimmed(std::string_view text) {
    return util::trim(text, util::kBlanks);
}

bool istEingefuegt(const rules::IMetaDatenartVZApp& meta, const std::string& name) {
    const rules::IMetaFeld* feld = sucheMetaFeld(meta, name);
    if (feld == nullptr) {
        log(Level::Warning, "Unbekanntes Feld \"", name,
            "\" - Meta-Informationen nicht gefunden, evtl. ist der XML-Datensatz nicht korrekt aufgebaut.");
        return false;
    }
    const auto& kennzeichen = getEigenschaft<std::string>(*feld, rules::MetaFeld::KEY_EingefuegtKennzeichen);
    return kennzeichen == "J" || kennzeichen == "P";
}

}  // namespace

CheckContent::CheckContent(std::string name, QIMDaten::TextGetter getter, std::string_view erlaubteWerte,
                           int regelId, std::string meldung)
    : name_(std::move(name)),
      getter_(getter),
      erlaubteWerte_(util::split(erlaubteWerte, ",:;")),
      regelId_(regelId),
      meldung_(std::move(meldung)) {}

int CheckContent::process(const iface::IVorgangsParameter& /*parameter*/, QIMDaten& block,
                          const VerarbeitungsKontext& /*kontext*/, VorgangsErgebnis& ergebnis) const {
    if (std::ranges::find(erlaubteWerte_, trimmed((block.*getter_)())) != erlaubteWerte_.end()) {
        return iface::kOk;
    }
    log(Level::Error, '"', name_, "\" ist nicht ", util::joinOder(erlaubteWerte_));
    ergebnis.addFehler(block.getNutzdatenticket(), regelId_, meldung_);
    return iface::kPlausibilitaetsfehler;
}

int CheckStNr::process(const iface::IVorgangsParameter& /*parameter*/, QIMDaten& block,
                       const VerarbeitungsKontext& /*kontext*/, VorgangsErgebnis& ergebnis) const {
    const std::string steuernummer = trimmed(block.getWert(&steuernummer_));
    if (steuernummer.empty() || !block.gehtAnFinanzamt() ||
        util::left(steuernummer, kFinanzamtStellen) == block.getEmpfaengerGetrimmt()) {
        return iface::kOk;
    }
    log(Level::Error, "Die ersten vier Stellen der Steuernummer stimmen nicht mit dem Empfaenger ueberein");
    ergebnis.addFehler(
        block.getNutzdatenticket(), kRegelSteuernummerFremd,
        "Die Landesnummer des Vorsatzes ist unterschiedlich zur Steuernummer des ersten Steuerfalles.");
    return iface::kPlausibilitaetsfehler;
}

int CheckEingefuegtKennzeichen::process(const iface::IVorgangsParameter& /*parameter*/, QIMDaten& block,
                                        const VerarbeitungsKontext& /*kontext*/,
                                        VorgangsErgebnis& /*ergebnis*/) const {
    int code = iface::kOk;
    for (const std::unique_ptr<rules::IDatenIterator> wert(block.createIterator()); wert->hasNext();
         wert->next()) {
        const rules::IIdentifier* feld = wert->getIdentifier();
        if (feld == nullptr) {
            log(Level::Error, "Daten-Iterator liefert einen ungueltigen Identifier");
            return iface::kInternerFehler;
        }
        try {
            // Goes on after a hit, so that the log names every such field.
            if (istEingefuegt(meta_, feld->getName())) {
                log(Level::Error, "Nutzdaten enthalten das Feld \"", feld->getName(),
                    R"(" mit dem Eingefuegt-Kennzeichen "J" oder "P")");
                code = iface::kEingefuegtesFeld;
            }
        } catch (const std::runtime_error& fehler) {
            log(Level::Error, "Unerwarteter Fehler beim Zugriff auf die Meta-Informationen zu \"",
                feld->getName(), "\" : ", fehler.what());
            return iface::kInternerFehler;
        }
    }
    return code;
}

}  // namespace alvo::qim2

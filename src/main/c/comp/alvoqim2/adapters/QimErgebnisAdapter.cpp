#include "comp/alvoqim2/adapters/QimErgebnisAdapter.h"

#include <cstdint>
#include <limits>
#include <memory>

#include "comp/noktrarules/values/basic/NichtVorhanden.h"

namespace alvo::qim2 {

namespace {

using EigenesFeld = std::unique_ptr<const rules::IIdentifier>;

std::string untersachbereich(std::int32_t usbIndex) {
    if (usbIndex == rules::kNichtVorhanden) {
        return {};
    }
    return std::to_string(usbIndex == std::numeric_limits<std::int32_t>::min() ? rules::kNichtVorhanden
                                                                               : usbIndex);
}

}  // namespace

QimErgebnisAdapter::QimErgebnisAdapter(const iface::IVorgangsParameter& parameter, const QIMDaten& block,
                                       VorgangsErgebnis& ergebnis)
    : testfall_(parameter.istTestfall()), block_(block), ergebnis_(ergebnis) {}

void QimErgebnisAdapter::addHinweis(const std::string& regelName, const std::string& regelNummer,
                                    const rules::IIdentifier* feld, const rules::IIdentifier* feld2,
                                    const std::string& text, int /*art*/) {
    const EigenesFeld uebernommen[] = {EigenesFeld(feld), EigenesFeld(feld2)};
    ergebnis_.addHinweis(datensatz(regelName, regelNummer, *feld, text));
    ++hinweise_;
}

void QimErgebnisAdapter::addFehler(const std::string& regelName, const std::string& regelNummer,
                                   const rules::IIdentifier* feld, const rules::IIdentifier* feld2,
                                   const std::string& text, int art) {
    const EigenesFeld uebernommen[] = {EigenesFeld(feld), EigenesFeld(feld2)};
    if (testfall_ && regelNummer == "testIDNummer") {
        return;
    }
    if (!ergebnis_.hatGenugFehler()) {
        ergebnis_.addFehlerdatensatz(datensatz(regelName, regelNummer, *feld, text));
    }
    if (art == rules::AUSLASSUNGS_FEHLER) {
        ++auslassungsFehler_;
    } else if (art == rules::WERT_FEHLER) {
        ++wertFehler_;
    }
}

int QimErgebnisAdapter::getFehlerAnzahl(int art) const {
    if (art == rules::AUSLASSUNGS_FEHLER) {
        return auslassungsFehler_;
    }
    return art == rules::WERT_FEHLER ? wertFehler_ : 0;
}

Fehlerdatensatz QimErgebnisAdapter::datensatz(const std::string& regelName, const std::string& regelNummer,
                                              const rules::IIdentifier& feld, const std::string& text) const {
    const rules::IndexListe& indices = feld.getIndices();
    return {
        .nutzdatenticket = block_.getNutzdatenticket(),
        .feldidentifikator = kurzerFeldname(feld),
        .mehrfachzeilenindex = indices.empty() ? "" : std::to_string(indices.back()),
        .lfdNrVordruck = indices.empty() ? "" : std::to_string(indices.front()),
        .untersachbereich = untersachbereich(feld.getUsbIndex()),
        .regelName = regelName,
        .fachlicheFehlerId = regelNummer,
        .text = text,
    };
}

}  // namespace alvo::qim2

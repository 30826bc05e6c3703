#include "comp/alvoqim2/steps/ProcessingStep.h"

#include "comp/alvoqim2/Log.h"

namespace alvo::qim2 {

QIMNutzdatenListe* verlangeNutzdaten(iface::IVorgang& vorgang) {
    QIMNutzdatenListe* liste = QIMNutzdatenListe::of(vorgang);
    if (liste == nullptr) {
        log(Level::Error, "Inkonsistenter Zustand: Nutzdaten liegen nicht im erwarteten Format vor");
    }
    return liste;
}

const iface::IDefdaten* verlangeDefdaten(const VerarbeitungsKontext& kontext) {
    if (kontext.getDefdaten() == nullptr) {
        log(Level::Error, "Interner Fehler: Es liegen keine Steuer-Stammdaten vor");
    }
    return kontext.getDefdaten();
}

}  // namespace alvo::qim2

#include "comp/alvoqim2/steps/BlockLoops.h"

#include "comp/alvoqim2/HostObject.h"

namespace alvo::qim2 {

int LoopNutzdaten::process(iface::IVorgang& vorgang, const VerarbeitungsKontext& kontext,
                           VorgangsErgebnis& ergebnis) const {
    const QIMNutzdatenListe* liste = verlangeNutzdaten(vorgang);
    if (liste == nullptr) {
        return iface::kNutzdatenInFalscherForm;
    }
    const iface::IVorgangsParameter& parameter = vorgang.getVorgangsParameter();
    const Fortschritt fortschritt(kontext.getKontext(), iface::IFortschritt::kPhaseVerarbeiten,
                                  liste->size());
    const int code = mergeEach(0, liste->size(), [&](int i) {
        fortschritt.melde(i);
        return steps_->process(parameter, liste->get(i), kontext, ergebnis);
    });
    fortschritt.meldeEnde();
    return code;
}

int LoopNutzdaten::isStepType(const std::string& typeName) const {
    return steps_->isStepType(typeName) + IStep::isStepType(typeName);
}

int CheckSammeldaten::process(iface::IVorgang& vorgang, const VerarbeitungsKontext& kontext,
                              VorgangsErgebnis& /*ergebnis*/) const {
    const QIMNutzdatenListe* liste = verlangeNutzdaten(vorgang);
    if (liste == nullptr) {
        return iface::kNutzdatenInFalscherForm;
    }
    if (liste->size() == 0) {
        return iface::kInternerFehler;
    }
    log(Level::Debug, "Beginne Sammeldaten-Checks");
    const int code = mergeEach(
        1, liste->size(), [&](int i) { return vergleiche_->compare(kontext, liste->get(0), liste->get(i)); });
    log(Level::Debug, "Beende Sammeldaten-Checks, Rueckgabe: ", Fehlercode{code});
    return code;
}

int CheckSammeldaten::isStepType(const std::string& typeName) const {
    return vergleiche_->isStepType(typeName) + IStep::isStepType(typeName);
}

}  // namespace alvo::qim2

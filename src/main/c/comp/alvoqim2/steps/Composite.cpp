#include "comp/alvoqim2/steps/Composite.h"

#include "comp/alvoqim2/Log.h"

namespace alvo::qim2 {

namespace {

template <typename Verarbeitung>
int protokolliert(const std::string& name, const Verarbeitung& verarbeitung) {
    log(Level::Debug, "Beginne Verarbeitung von ", name);
    const int code = verarbeitung();
    log(Level::Debug, "Beende Verarbeitung von ", name);
    return code;
}

}  // namespace

int ProcessingSteps::process(iface::IVorgang& vorgang, const VerarbeitungsKontext& kontext,
                             VorgangsErgebnis& ergebnis) const {
    return protokolliert(name_, [&] {
        return runAll([&](const IProcessingStep& step) { return step.process(vorgang, kontext, ergebnis); });
    });
}

int NutzdatenProcessingSteps::process(const iface::IVorgangsParameter& parameter, QIMDaten& block,
                                      const VerarbeitungsKontext& kontext, VorgangsErgebnis& ergebnis) const {
    const auto verarbeitung = [&] {
        return runAll([&](const INutzdatenProcessingStep& step) {
            return step.process(parameter, block, kontext, ergebnis);
        });
    };
    return name_.empty() ? verarbeitung() : protokolliert(name_, verarbeitung);
}

int NutzdatenComparisons::compare(const VerarbeitungsKontext& kontext, const QIMDaten& referenz,
                                  const QIMDaten& anderer) const {
    log(Level::Debug, "Beginne ", name_);
    const int code =
        runAll([&](const INutzdatenComparison& step) { return step.compare(kontext, referenz, anderer); });
    log(Level::Debug, "Beende ", name_, ", Ergebnis: ", Fehlercode{code});
    return code;
}

}  // namespace alvo::qim2

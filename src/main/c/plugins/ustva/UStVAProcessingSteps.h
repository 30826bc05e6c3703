#pragma once

#include "comp/alvoqim2/steps/Composite.h"
#include "comp/noktrarules/control/api/IQIValidator.h"

namespace alvo::ustva {

/// All that is done to a call of VAT returns, from the tickets to the recipient.
class UStVAProcessingSteps final : public qim2::IProcessingStep {
public:
    /// The validator must outlive the pipeline.
    explicit UStVAProcessingSteps(rules::IQIValidator& validator);

    int process(iface::IVorgang& vorgang, const qim2::VerarbeitungsKontext& kontext,
                qim2::VorgangsErgebnis& ergebnis) const override {
        return steps_.process(vorgang, kontext, ergebnis);
    }

private:
    qim2::ProcessingSteps steps_{"UStVA-Verarbeitung"};
};

}  // namespace alvo::ustva

#pragma once

#include "comp/alvoqim2/steps/ProcessingStep.h"
#include "comp/noktrarules/control/api/IQIValidator.h"

namespace alvo::qim2 {

/// Runs the rule set on a block and adds its errors and hints to the result.
class QimValidator final : public INutzdatenProcessingStep {
public:
    explicit QimValidator(rules::IQIValidator& validator) : validator_(validator) {}

    int process(const iface::IVorgangsParameter& parameter, QIMDaten& block,
                const VerarbeitungsKontext& kontext, VorgangsErgebnis& ergebnis) const override;

private:
    /// The block's fields that stand on the form's first page. The identifiers stay the block's.
    rules::PIIdentifierMenge getRelevanteFelder(const QIMDaten& block) const;

    rules::IQIValidator& validator_;
    rules::ApplikationsBedingungen applikationsBedingungen_;  ///< The frame defines none.
};

}  // namespace alvo::qim2

#pragma once

#include <memory>
#include <string>
#include <utility>

#include "comp/alvoqim2/steps/Composite.h"

namespace alvo::qim2 {

// The two steps that lift a list of per-block steps or of comparisons to the whole call.

/// Runs its steps on block after block, and reports the progress to the host.
class LoopNutzdaten final : public IProcessingStep {
public:
    explicit LoopNutzdaten(std::shared_ptr<NutzdatenProcessingSteps> steps) : steps_(std::move(steps)) {}

    int process(iface::IVorgang& vorgang, const VerarbeitungsKontext& kontext,
                VorgangsErgebnis& ergebnis) const override;
    int isStepType(const std::string& typeName) const override;

private:
    std::shared_ptr<NutzdatenProcessingSteps> steps_;
};

/// Compares the first block with each further one.
class CheckSammeldaten final : public IProcessingStep {
public:
    explicit CheckSammeldaten(std::shared_ptr<NutzdatenComparisons> vergleiche)
        : vergleiche_(std::move(vergleiche)) {}

    int process(iface::IVorgang& vorgang, const VerarbeitungsKontext& kontext,
                VorgangsErgebnis& ergebnis) const override;
    int isStepType(const std::string& typeName) const override;

private:
    std::shared_ptr<NutzdatenComparisons> vergleiche_;
};

}  // namespace alvo::qim2

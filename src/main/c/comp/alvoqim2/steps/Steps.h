#pragma once

#include <memory>
#include <utility>

#include "comp/alvoqim2/steps/Anreichern.h"
#include "comp/alvoqim2/steps/BlockChecks.h"
#include "comp/alvoqim2/steps/BlockLoops.h"
#include "comp/alvoqim2/steps/Comparisons.h"
#include "comp/alvoqim2/steps/QimValidator.h"
#include "comp/alvoqim2/steps/VorgangChecks.h"

namespace alvo::qim2 {

/// Makes a step for the `add` of a list, from the arguments of its constructor.
template <typename Step>
struct StepFactory {
    template <typename... Argumente>
    std::shared_ptr<Step> operator()(Argumente&&... argumente) const {
        return std::make_shared<Step>(std::forward<Argumente>(argumente)...);
    }
};

// Everything that a pipeline can be made of. Steps over the whole call:
inline constexpr StepFactory<CheckNutzdatenTickets> addCheckNutzdatenTickets;
inline constexpr StepFactory<CheckPrintWriteAccess> addCheckPrintWriteAccess;
inline constexpr StepFactory<CheckSammeldaten> addCheckSammeldaten;
inline constexpr StepFactory<LoopNutzdaten> addLoopNutzdaten;
inline constexpr StepFactory<AnreichernEmpfaenger> addAnreichernEmpfaenger;

// Comparisons, for `addCheckSammeldaten`:
inline constexpr StepFactory<CompareBundesland> addCompareBundesland;
inline constexpr StepFactory<CompareContent> addCompareContent;

// Steps over one block, for `addLoopNutzdaten`:
inline constexpr StepFactory<CheckContent> addCheckContent;
inline constexpr StepFactory<CheckStNr> addCheckStNr;
inline constexpr StepFactory<CheckEingefuegtKennzeichen> addCheckEingefuegtKennzeichen;
inline constexpr StepFactory<QimValidator> addQimValidator;
inline constexpr StepFactory<AnreichernKennzahl09> addAnreichernKennzahl09;

}  // namespace alvo::qim2

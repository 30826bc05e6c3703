#pragma once

#include "comp/alvoqim2/print/Allocator.h"
#include "comp/alvoqim2/print/conditions/Basic_Bedingung.h"

namespace alvo::print2 {

/// Holds for a printout that is not meant for the tax office: outside server mode, one that is not live or
/// whose return is signed. It reads what the fixation has set, and does not hold when it cannot tell.
class Bedingung_nichtFuerFABestimmt final : public Basic_Bedingung {
public:
    bool evaluate(FormatState* state, const FormatTemplateInstanceAbstract* element) override;
};

using AllocatorBedingung_nichtFuerFABestimmt = Allocator<Bedingung_nichtFuerFABestimmt>;

}  // namespace alvo::print2

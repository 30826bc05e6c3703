#pragma once

#include "comp/alvoqim2/print/Allocator.h"
#include "host/api/print/FormatFixationExternalClass.h"

namespace alvo::ustva {

/// The fixation that the return's template names. Beside the general variables it exports the senders, the
/// tax office, and kind, period and tax number of the filing.
class UStVAVorbereitung final : public print2::FormatFixationExternalClass {
public:
    /// Sets nothing without print data. Lets pass what `BaseFixation2` throws.
    void evaluate(print2::FormatState* state, Predecessors predecessors, print2::SimplyTypedMap* parameters,
                  print2::SimplyTypedMap* exports) override;

    void init(print2::FormatState* /*state*/) override {}
};

using AllocatorUStVAVorbereitung = print2::Allocator<UStVAVorbereitung>;

}  // namespace alvo::ustva

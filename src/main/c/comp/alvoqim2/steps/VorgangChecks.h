#pragma once

#include "comp/alvoqim2/steps/ProcessingStep.h"

namespace alvo::qim2 {

// The checks of a call as a whole. They log what is wrong and stop the call; they write no record.

/// Every block has a ticket of its own.
class CheckNutzdatenTickets final : public IProcessingStep {
public:
    int process(iface::IVorgang& vorgang, const VerarbeitungsKontext& kontext,
                VorgangsErgebnis& ergebnis) const override;
};

/// Every block's PDF can be written, if the call is to be printed and is not signed. It changes no file and
/// leaves none behind.
class CheckPrintWriteAccess final : public IProcessingStep {
public:
    int process(iface::IVorgang& vorgang, const VerarbeitungsKontext& kontext,
                VorgangsErgebnis& ergebnis) const override;
};

}  // namespace alvo::qim2

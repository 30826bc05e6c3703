#pragma once

#include <utility>

#include "comp/alvoqim2/steps/ProcessingStep.h"

namespace alvo::qim2 {

// The steps that complete data rather than only check it.

/// Tells the call's parameters to which Land it goes: that of the first block.
class AnreichernEmpfaenger final : public IProcessingStep {
public:
    int process(iface::IVorgang& vorgang, const VerarbeitungsKontext& kontext,
                VorgangsErgebnis& ergebnis) const override;
};

/// Kz09 holds the software maker's number, alone or as "number*adviser*profession*area
/// code*telephone*client". The step fills the adviser's and client's fields that are missing from it. A
/// number other than the transfer header's is a finding.
class AnreichernKennzahl09 final : public INutzdatenProcessingStep {
public:
    explicit AnreichernKennzahl09(QIMIdentifier kz09) : kz09_(std::move(kz09)) {}

    int process(const iface::IVorgangsParameter& parameter, QIMDaten& block,
                const VerarbeitungsKontext& kontext, VorgangsErgebnis& ergebnis) const override;

private:
    QIMIdentifier kz09_;
};

}  // namespace alvo::qim2

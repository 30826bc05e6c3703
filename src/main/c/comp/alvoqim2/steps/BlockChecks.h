#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "comp/alvoqim2/steps/ProcessingStep.h"
#include "comp/noktrarules/meta/api/IMetaDatenartVZApp.h"

namespace alvo::qim2 {

// The checks of one block that the rule set does not make.

/// One of the block's texts, trimmed, is an allowed value. If not, that is a finding.
class CheckContent final : public INutzdatenProcessingStep {
public:
    /// `name` is for the log. The allowed values are separated by ",", ":" or ";".
    CheckContent(std::string name, QIMDaten::TextGetter getter, std::string_view erlaubteWerte, int regelId,
                 std::string meldung);

    int process(const iface::IVorgangsParameter& parameter, QIMDaten& block,
                const VerarbeitungsKontext& kontext, VorgangsErgebnis& ergebnis) const override;

private:
    std::string name_;
    QIMDaten::TextGetter getter_;
    std::vector<std::string> erlaubteWerte_;
    int regelId_;
    std::string meldung_;
};

/// A block that goes to a tax office carries a tax number of that office. If not, that is a finding.
class CheckStNr final : public INutzdatenProcessingStep {
public:
    explicit CheckStNr(QIMIdentifier steuernummer) : steuernummer_(std::move(steuernummer)) {}

    int process(const iface::IVorgangsParameter& parameter, QIMDaten& block,
                const VerarbeitungsKontext& kontext, VorgangsErgebnis& ergebnis) const override;

private:
    QIMIdentifier steuernummer_;
};

/// The block holds no field that only the tax authority may insert. One that does stops the call.
class CheckEingefuegtKennzeichen final : public INutzdatenProcessingStep {
public:
    explicit CheckEingefuegtKennzeichen(const rules::IMetaDatenartVZApp& meta) : meta_(meta) {}

    int process(const iface::IVorgangsParameter& parameter, QIMDaten& block,
                const VerarbeitungsKontext& kontext, VorgangsErgebnis& ergebnis) const override;

private:
    const rules::IMetaDatenartVZApp& meta_;
};

}  // namespace alvo::qim2

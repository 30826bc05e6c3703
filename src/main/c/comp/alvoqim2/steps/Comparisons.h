#pragma once

#include <string>
#include <utility>

#include "comp/alvoqim2/steps/ProcessingStep.h"

namespace alvo::qim2 {

// Whether two blocks belong in one call. A mismatch is logged and answered with `fehlercode`.

/// Both blocks go to the same Land, be it to the Land itself or to one of its tax offices.
class CompareBundesland final : public INutzdatenComparison {
public:
    explicit CompareBundesland(int fehlercode) : fehlercode_(fehlercode) {}

    int compare(const VerarbeitungsKontext& kontext, const QIMDaten& referenz,
                const QIMDaten& anderer) const override;

private:
    int fehlercode_;
};

/// Both blocks have exactly the same text.
class CompareContent final : public INutzdatenComparison {
public:
    /// `name` is for the log.
    CompareContent(std::string name, QIMDaten::TextGetter getter, int fehlercode)
        : name_(std::move(name)), getter_(getter), fehlercode_(fehlercode) {}

    int compare(const VerarbeitungsKontext& kontext, const QIMDaten& referenz,
                const QIMDaten& anderer) const override;

private:
    std::string name_;
    QIMDaten::TextGetter getter_;
    int fehlercode_;
};

}  // namespace alvo::qim2

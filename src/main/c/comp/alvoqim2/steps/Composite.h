#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "comp/alvoqim2/steps/Codes.h"
#include "comp/alvoqim2/steps/ProcessingStep.h"

namespace alvo::qim2 {

/// A list of steps of one kind that is itself a step of that kind. They run in the order they were added, up
/// to the first whose code stops processing.
template <typename Step>
class Composite : public Step {
public:
    void add(std::shared_ptr<Step> step) { steps_.push_back(std::move(step)); }

    /// The list itself does not count.
    int isStepType(const std::string& typeName) const override {
        int anzahl = 0;
        for (const std::shared_ptr<Step>& step : steps_) {
            anzahl += step->isStepType(typeName);
        }
        return anzahl;
    }

protected:
    template <typename Aufruf>
    int runAll(const Aufruf& aufruf) const {
        return mergeEach(0, static_cast<int>(steps_.size()), [&](int i) { return aufruf(*steps_[i]); });
    }

private:
    std::vector<std::shared_ptr<Step>> steps_;
};

class ProcessingSteps final : public Composite<IProcessingStep> {
public:
    explicit ProcessingSteps(std::string name) : name_(std::move(name)) {}

    int process(iface::IVorgang& vorgang, const VerarbeitungsKontext& kontext,
                VorgangsErgebnis& ergebnis) const override;

private:
    std::string name_;
};

class NutzdatenProcessingSteps final : public Composite<INutzdatenProcessingStep> {
public:
    /// A list without a name logs neither its start nor its end.
    explicit NutzdatenProcessingSteps(std::string name = "") : name_(std::move(name)) {}

    int process(const iface::IVorgangsParameter& parameter, QIMDaten& block,
                const VerarbeitungsKontext& kontext, VorgangsErgebnis& ergebnis) const override;

private:
    std::string name_;
};

class NutzdatenComparisons final : public Composite<INutzdatenComparison> {
public:
    explicit NutzdatenComparisons(std::string name) : name_(std::move(name)) {}

    int compare(const VerarbeitungsKontext& kontext, const QIMDaten& referenz,
                const QIMDaten& anderer) const override;

private:
    std::string name_;
};

}  // namespace alvo::qim2

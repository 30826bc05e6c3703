#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>

#include "comp/alvoqim2/steps/ProcessingStep.h"

#include "support/FakeDefdaten.h"
#include "support/FakeHost.h"
#include "support/FakeValidator.h"
#include "support/FakeVorgang.h"

namespace alvo::qim2 {

using testing::ElementsAre;
using testing::IsEmpty;

/// A host, and a call whose blocks the test makes by hand.
class CallFixture : public testing::Test {
protected:
    using Fortschritte = std::vector<std::array<int, 3>>;

    /// Gives the call one empty block per ticket, in place of those it had.
    QIMNutzdatenListe& mitBloecken(std::initializer_list<std::string> tickets) {
        auto* liste = new QIMNutzdatenListe;
        vorgang.setNutzdaten(liste);
        for (const std::string& ticket : tickets) {
            liste->add(std::make_shared<QIMDaten>(""));
            liste->get(liste->size() - 1).setNutzdatenticket(ticket);
        }
        return *liste;
    }

    int run(const IProcessingStep& step) { return step.process(vorgang, kontext, ergebnis); }

    int run(const INutzdatenProcessingStep& step, QIMDaten& block) {
        return step.process(vorgang.parameter, block, kontext, ergebnis);
    }

    void ohneDefdaten() { kontext = {host.kontext(), nullptr, nullptr}; }

    /// The lines since the last call.
    std::vector<std::string> takeLog() { return std::exchange(host.log, {}); }

    support::FakeHost host;
    support::FakeDefdaten defdaten;
    support::FakeValidator validator;
    support::FakeVorgang vorgang;
    VerarbeitungsKontext kontext{host.kontext(), &defdaten, nullptr};
    VorgangsErgebnis ergebnis;
};

}  // namespace alvo::qim2

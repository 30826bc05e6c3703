/*
 * Shows how steps are nested into a tree and how their codes travel up through it. A loop runs a
 * list of steps on each block, a second node compares the first block with the further ones, and a
 * root list runs both in turn. Findings are merged into the worst code while the work goes on; any
 * other failure ends the run. Probes write their visits to the log, so the order of the lines is
 * the order of the calls.
 */
#include "comp/alvoqim2/steps/Composite.h"

#include <map>

#include "comp/alvoqim2/CallFixture.h"
#include "comp/alvoqim2/Log.h"
#include "comp/alvoqim2/steps/Steps.h"

namespace alvo::qim2 {
namespace {

using namespace iface;

TEST(MergeCodes, TheWorseCodeStays) {
    // Listed from harmless to severe, so the larger index is the expected result whichever
    // argument comes first: kNurHinweise with kPlausibilitaetsfehler gives kPlausibilitaetsfehler
    // both ways.
    constexpr int kCodes[] = {kOk, kNurHinweise, kPlausibilitaetsfehler, kTicketMehrfach};
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) {
            EXPECT_EQ(mergeCodes(kCodes[i], kCodes[j]), kCodes[std::max(i, j)]) << i << ' ' << j;
        }
    }
    // Between these two failures the first one stays and is not replaced by the second.
    EXPECT_EQ(mergeCodes(kTicketMehrfach, kInternerFehler), kTicketMehrfach);
}

/// Logs which blocks it is given, and answers the code that is set for the ticket of the last.
class Probe : public INutzdatenProcessingStep, public INutzdatenComparison {
public:
    Probe(std::string name, std::map<std::string, int> codes)
        : name_(std::move(name)), codes_(std::move(codes)) {}

    int process(const IVorgangsParameter&, QIMDaten& block, const VerarbeitungsKontext&,
                VorgangsErgebnis&) const override {
        // A single block has no reference, so the line reads "4 1 A", while a comparison logs both
        // tickets together, as in "4 v AB".
        return besuche("", block.getNutzdatenticket());
    }
    int compare(const VerarbeitungsKontext&, const QIMDaten& referenz,
                const QIMDaten& anderer) const override {
        return besuche(referenz.getNutzdatenticket(), anderer.getNutzdatenticket());
    }

private:
    int besuche(const std::string& referenz, const std::string& ticket) const {
        log(Level::Error, name_, ' ', referenz, ticket);
        // Tickets without an entry succeed, so a test names only the blocks that are to fail.
        return codes_.contains(ticket) ? codes_.at(ticket) : kOk;
    }

    std::string name_;
    std::map<std::string, int> codes_;
};

class CompositeTest : public CallFixture {
protected:
    CompositeTest() {
        // At this level the log also holds the lines for the start and end of a list, which begin
        // with 1.
        host.logLevel = Level::Debug;
        mitBloecken({"A", "B", "C"});
    }

    static std::shared_ptr<Probe> probe(std::string name, std::map<std::string, int> codes = {}) {
        return std::make_shared<Probe>(std::move(name), std::move(codes));
    }

    // This list has no name and therefore logs neither start nor end; the comparisons have one and
    // log both.
    std::shared_ptr<NutzdatenProcessingSteps> jeBlock = std::make_shared<NutzdatenProcessingSteps>();
    std::shared_ptr<NutzdatenComparisons> vergleiche = std::make_shared<NutzdatenComparisons>("Vergleich");
};

TEST_F(CompositeTest, FindingsStopNothing) {
    jeBlock->add(probe("1", {{"A", kNurHinweise}, {"B", kPlausibilitaetsfehler}}));
    jeBlock->add(probe("2", {{"C", kNurHinweise}}));
    // Each block passes through all steps before the next block begins. Hints and errors of A, B
    // and C stop nothing, and the worst of them is the result.
    EXPECT_EQ(run(*addLoopNutzdaten(jeBlock)), kPlausibilitaetsfehler);
    EXPECT_THAT(host.log, ElementsAre("4 1 A", "4 2 A", "4 1 B", "4 2 B", "4 1 C", "4 2 C"));
}

TEST_F(CompositeTest, AnyOtherFailureStopsTheWholeTree) {
    jeBlock->add(probe("1", {{"A", kPlausibilitaetsfehler}, {"B", kEingefuegtesFeld}}));
    jeBlock->add(probe("2"));
    ProcessingSteps wurzel("Alles");
    wurzel.add(addLoopNutzdaten(jeBlock));
    wurzel.add(addCheckSammeldaten(vergleiche));

    // Step 1 fails on B with a code that is no finding. Step 2 then skips B, block C is not
    // visited and the comparisons don't start, but the root still logs its end.
    EXPECT_EQ(run(wurzel), kEingefuegtesFeld);
    EXPECT_THAT(host.log, ElementsAre("1 Beginne Verarbeitung von Alles", "4 1 A", "4 2 A", "4 1 B",
                                      "1 Beende Verarbeitung von Alles"));
    // Progress is reported at the start and after block A; the failure at B then jumps straight to
    // 3 of 3.
    EXPECT_EQ(host.fortschritt, (Fortschritte{{30, 0, 3}, {30, 1, 3}, {30, 3, 3}}));
}

TEST_F(CompositeTest, AnEmptyListWithANameLogsItsStartAndEnd) {
    EXPECT_EQ(run(NutzdatenProcessingSteps("Block"), mitBloecken({"A"}).get(0)), kOk);
    EXPECT_THAT(host.log, ElementsAre("1 Beginne Verarbeitung von Block", "1 Beende Verarbeitung von Block"));
}

TEST_F(CompositeTest, ComparesTheFirstBlockWithEachFurtherOne) {
    mitBloecken({"A", "B", "C", "D"});
    // The failure at C ends the comparisons, so the pair A and D never appears in the log. The
    // code 7 reaches the caller unchanged.
    vergleiche->add(probe("v", {{"C", 7}}));
    EXPECT_EQ(run(*addCheckSammeldaten(vergleiche)), 7);
    EXPECT_THAT(takeLog(),
                ElementsAre("1 Beginne Sammeldaten-Checks", "1 Beginne Vergleich", "4 v AB",
                            "1 Beende Vergleich, Ergebnis: alvo_fehlercode: [0]", "1 Beginne Vergleich",
                            "4 v AC", "1 Beende Vergleich, Ergebnis: alvo_fehlercode: [7]",
                            "1 Beende Sammeldaten-Checks, Rueckgabe: alvo_fehlercode: [7]"));
    // A single block has no partner, so nothing is compared and the result is kOk.
    mitBloecken({"C"});
    EXPECT_EQ(run(*addCheckSammeldaten(vergleiche)), kOk);
}

TEST_F(CompositeTest, NoStepReadsABlockThatIsNotThere) {
    // ohneListe is the code expected when the call has no data or data of a foreign type,
    // ohneBlock the one for a list without blocks. An empty list is no error for the loop and the
    // write access.
    const struct {
        const char* label;
        std::shared_ptr<IProcessingStep> step;
        int ohneListe;
        int ohneBlock;
    } cases[] = {
        {"loop", addLoopNutzdaten(jeBlock), kNutzdatenInFalscherForm, kOk},
        {"comparisons", addCheckSammeldaten(vergleiche), kNutzdatenInFalscherForm, kInternerFehler},
        {"tickets", addCheckNutzdatenTickets(), kNutzdatenInFalscherForm, kInternerFehler},
        {"write access", addCheckPrintWriteAccess(), kNutzdatenInFalscherForm, kOk},
        {"recipient", addAnreichernEmpfaenger(), kInternerFehler, kInternerFehler},
    };
    struct FremdeListe : INutzdaten {
        void logContent(IPluginLogger*) const override {}
    };
    // Without printing, the write access step would return kOk before it looked at the data.
    vorgang.parameter.druck = true;
    for (const auto& [label, step, ohneListe, ohneBlock] : cases) {
        SCOPED_TRACE(label);
        vorgang.setNutzdaten(nullptr);
        EXPECT_EQ(run(*step), ohneListe);
        vorgang.setNutzdaten(new FremdeListe);
        EXPECT_EQ(run(*step), ohneListe);
        mitBloecken({});
        EXPECT_EQ(run(*step), ohneBlock);
    }
}

TEST_F(CompositeTest, CountsTheStepsOfAClassThroughTheWholeTree) {
    jeBlock->add(probe("1"));
    jeBlock->add(probe("2"));
    vergleiche->add(probe("3"));
    vergleiche->add(addCompareBundesland(1));
    ProcessingSteps wurzel("Alles");
    wurzel.add(addLoopNutzdaten(jeBlock));
    wurzel.add(addCheckSammeldaten(vergleiche));

    // The count descends through the loop and the comparisons: two probes in one and one in the
    // other make 3. The node that is asked does not count itself, hence 0 for ProcessingSteps.
    EXPECT_EQ(wurzel.isStepType(typeid(Probe).name()), 3);
    EXPECT_EQ(wurzel.isStepType(typeid(LoopNutzdaten).name()), 1);
    EXPECT_EQ(wurzel.isStepType(typeid(CheckSammeldaten).name()), 1);
    EXPECT_EQ(wurzel.isStepType(typeid(ProcessingSteps).name()), 0);
}

}  // namespace
}  // namespace alvo::qim2

/*
 * Checks a print condition against three global variables: the operating mode, the print mode and
 * the word on signing. Each row of the table starts from an emptied store, sets the variables it
 * names, and compares both the answer and the number of log entries. A second test removes the
 * data set service and then the whole state.
 */
#include "comp/alvoqim2/print/conditions/Bedingung_nichtFuerFABestimmt.h"

#include <optional>

#include "comp/alvoqim2/print/PrintFixture.h"

namespace alvo::print2 {
namespace {

class NichtFuerFABestimmtTest : public PrintFixture {
protected:
    bool holds() { return Bedingung_nichtFuerFABestimmt().evaluate(&state, nullptr); }
};

TEST_F(NichtFuerFABestimmtTest, HoldsOnAClientForDraftsAndSignedReturns) {
    // Null and nullopt leave the variable unset. On a server not even a signed preview holds.
    // Otherwise preview and debug hold without a signature, while a live print needs "ja". A
    // missing or unknown operating mode is logged once and then treated like a client.
    const struct {
        const char* label;
        const char* betriebsmodus;
        std::optional<int> druckmodus;
        const char* signiert;
        bool holds;
        std::size_t errors;
    } cases[] = {
        {"server", "server", kPrintModePreview, "ja", false, 0},
        {"preview", "client", kPrintModePreview, nullptr, true, 0},
        {"debug", "client", kPrintModeDebug, "nein", true, 0},
        {"signed", "client", kPrintModeLive, "ja", true, 0},
        {"to be signed by hand", "client", kPrintModeLive, "nein", false, 0},
        {"no word on signing", "client", kPrintModeLive, nullptr, false, 1},
        {"no print mode", "client", std::nullopt, "nein", false, 0},
        {"no operating mode", nullptr, kPrintModePreview, "nein", true, 1},
        {"unknown operating mode", "unbekannt", std::nullopt, "ja", true, 1},
    };
    for (const auto& row : cases) {
        restart();
        if (row.betriebsmodus != nullptr) {
            globals->setStringVariable("export.alvoprint.betriebsmodus", row.betriebsmodus);
        }
        // Asks whether there is a value, not whether it is nonzero, so a mode numbered 0 would be
        // set too.
        if (row.druckmodus) {
            globals->setIntVariable(ALVOPRINT2_CONTEXT_PRINT_MODE, *row.druckmodus);
        }
        if (row.signiert != nullptr) {
            globals->setStringVariable("export.steuerfall.istSigniert", row.signiert);
        }
        EXPECT_EQ(holds(), row.holds) << row.label;
        EXPECT_EQ(host.log.size(), row.errors) << row.label;
    }
}

TEST_F(NichtFuerFABestimmtTest, DoesNotHoldWithoutADataSetOrAGlobalStore) {
    // Preview mode holds in the table above, so the answers below are down to the missing service
    // and store.
    globals->setIntVariable(ALVOPRINT2_CONTEXT_PRINT_MODE, kPrintModePreview);
    setService(nullptr);
    EXPECT_FALSE(holds());
    // This state lacks the service as well, yet only the store is reported, so the store is
    // checked first.
    state = FormatState();
    EXPECT_FALSE(holds());
    EXPECT_THAT(host.log, ElementsAre("4 Kann Service DataSetServiceALVOData zum Zugriff auf ALVOData nicht "
                                      "auffinden - Bedingung wird ignoriert",
                                      "4 Kann auf den Variablenspeciher mit Gueltigkeitsbereich 1 nicht "
                                      "zugreifen - Bedingung wird ignoriert!"));
}

}  // namespace
}  // namespace alvo::print2

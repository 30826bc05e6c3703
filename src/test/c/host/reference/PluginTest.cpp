/*
 * Loads the built plug-in library into the test process and drives it through the reference host's
 * own classes. The fixture creates one service and runs each document through a new Vorgang, so
 * state left in the service would show in the next call. Log and factories are shared by the whole
 * process, which is why the fixture sets them up again for every test. The tests without the
 * fixture look at the library from outside: whether it unloads and what it exports.
 */
#include "host/reference/Plugin.h"

#include <iterator>
#include <sstream>

#include <dlfcn.h>
#include <gmock/gmock.h>

#include "host/api/Factories.h"
#include "host/api/ResultCodes.h"
#include "host/reference/HostFactories.h"
#include "host/reference/Log.h"
#include "host/reference/StammdatenReader.h"
#include "host/reference/Vorgang.h"

#include "support/Sandbox.h"
#include "support/Transfer.h"

namespace alvo::host {
namespace {

using namespace plugin2::iface;
using support::Block;
using support::gueltig;
using support::transfer;

/// The built library, loaded into the test as into any host.
class LoadedPlugin : public testing::Test {
protected:
    // Members are built before this body runs, so the stream exists when the log is pointed at it,
    // and the library is loaded before the factories are installed.
    LoadedPlugin() {
        Log::instance().configure(log, Level::Warning);
        installFactories();
    }

    // The log outlives the fixture and would go on writing to a destroyed stream. This body runs
    // before the members are destroyed, so the switch comes in time.
    ~LoadedPlugin() override { Log::instance().configure(std::cerr, Level::Warning); }

    int pruefe(std::string dokument) {
        Vorgang vorgang(std::move(dokument), {.herstellerId = support::kHerstellerId});
        return vorgang.pruefe(*service, &stammdaten);
    }

    int pruefeSteuernummer(const std::string& steuernummer) {
        return pruefe(transfer(
            {Block{gueltig().mit("Steuernummer", steuernummer).xml(), "1", steuernummer.substr(0, 4)}}));
    }

    std::ostringstream log;
    Stammdaten stammdaten = eingebauteStammdaten();
    Plugin plugin{ALVO_PLUGIN_LIBRARY};
    // Declared after the plug-in and so destroyed before it: the service's code lies in the
    // library.
    std::unique_ptr<INoktraDataProcessingService> service =
        plugin.createService<INoktraDataProcessingService>();
};

TEST_F(LoadedPlugin, VerifiesTheTaxNumbersOfAllLaender) {
    for (std::string steuernummer : {"1010081508182", "1121081508150", "2129081508158", "2202081508156",
                                     "2324081508151", "2475081508152", "2613081508153", "2722081508154",
                                     "2893081508152", "3048081508155", "3101081508154", "3201012312340",
                                     "4079081508151", "4151081508156", "5133081508159", "9181081508155"}) {
        EXPECT_EQ(pruefeSteuernummer(steuernummer), kOk) << steuernummer;
        // Flips the lowest bit of the check digit, which gives another digit: 2 becomes 3 and 9
        // becomes 8. The rest of the number stays, so the refusal is due to the check digit.
        steuernummer.back() ^= 1;
        EXPECT_EQ(pruefeSteuernummer(steuernummer), kPlausibilitaetsfehler) << steuernummer;
    }
}

TEST_F(LoadedPlugin, RefusesDistrictsThatAreNotGivenOut) {
    // Twelve digits without the check digit: 918109980815 reads as 9181, 0, district 998 and 0815.
    // In the rows of four digits the district takes one digit more, so 513309980815 reads as 5133,
    // 0, 9980 and 815.
    const struct {
        const char* label;
        std::string ohnePruefziffer;
        bool vergeben;
    } cases[] = {
        {"998", "918109980815", false},
        {"99 in Bayern", "918100990815", false},
        {"100 in Bayern", "918101000815", true},
        {"99 in Niedersachsen", "232400990815", true},
        {"998 of four digits", "513300998815", false},
        {"9980 of four digits", "513309980815", true},
        {"no such Land", "998108150815", false},
    };
    for (const auto& [label, ohnePruefziffer, vergeben] : cases) {
        int gueltige = 0;
        for (const char pruefziffer : std::string("0123456789")) {
            // Trying all ten check digits shows that a refusal is due to the district: a district
            // given out has exactly one digit that fits, any other has none.
            gueltige += pruefeSteuernummer(ohnePruefziffer + pruefziffer) == kOk;
        }
        EXPECT_EQ(gueltige, vergeben ? 1 : 0) << label;
    }
}

TEST_F(LoadedPlugin, TellsTheCallItsDataPartAndRecipient) {
    Vorgang vorgang(transfer(gueltig()), {.herstellerId = support::kHerstellerId});
    ASSERT_EQ(vorgang.pruefe(*service, &stammdaten), kOk);
    EXPECT_EQ(vorgang.getDatenTeil(), '\n' + Block{}.xml());
    EXPECT_EQ(vorgang.getEmpfaenger(), "BY");
    EXPECT_EQ(vorgang.getEmpfaengerId(), "L");
}

TEST_F(LoadedPlugin, TellsTheCallTheLandOfAPaddedRecipient) {
    for (const char* empfaenger : {" 9181", "\n          9181\n        "}) {
        Vorgang vorgang(transfer({Block{.empfaenger = empfaenger}}),
                        {.herstellerId = support::kHerstellerId});
        ASSERT_EQ(vorgang.pruefe(*service, &stammdaten), kOk) << empfaenger;
        EXPECT_EQ(vorgang.getEmpfaenger(), "BY") << empfaenger;
    }
}

TEST_F(LoadedPlugin, ADocumentCutOffAtAnyByteIsUnreadableAndLeavesNothingBehind) {
    const std::string dokument = transfer(gueltig());
    // Starts with the empty document and stops one byte short of the whole. The complete document
    // afterwards must still pass with the same service.
    for (std::size_t laenge = 0; laenge < dokument.size(); ++laenge) {
        ASSERT_EQ(pruefe(dokument.substr(0, laenge)), kXmlNichtLesbar) << laenge;
    }
    EXPECT_EQ(pruefe(dokument), kOk);
}

TEST_F(LoadedPlugin, ChecksForAHostWithoutAnyFactory) {
    // Clears every id in the range, both ends included. The next fixture installs the factories
    // again.
    for (int id = IEinstellungen::kFactoryId; id <= IPluginLogger::kFactoryId; ++id) {
        setFactoryFuncById(id, nullptr);
    }
    EXPECT_EQ(pruefe(transfer(gueltig())), kOk);
    EXPECT_EQ(pruefe(transfer(gueltig().ohne("Kz36"))), kPlausibilitaetsfehler);
}

// To learn whether a field has a list, a host passes an empty text: text passed in counts as a list.
TEST_F(LoadedPlugin, HasNoSelectListButCountsTheTextPassedIn) {
    const auto selectLists = plugin.createService<ISelectListService>();
    constexpr const char* kKeineListe = "info: Keine Auswahllisten-Daten fuer die angegebene";
    const struct {
        const char* label;
        const char* feld;
        const char* vorher;
        int code;
        const char* logs;
    } cases[] = {
        {"all fields, empty", "", "", kKeineAuswahllisten, kKeineListe},
        {"all fields, with text", "", "<schon/>", kOk, nullptr},
        {"one field, empty", "Kz35", "", kKeineAuswahllisten, kKeineListe},
        {"one field, with text", "Kz35", "<schon/>", kOk, nullptr},
        // Its fields are Kz09_0, Kz09_1 and Kz09_2.
        {"no such field, with text", "Kz09", "<schon/>", kKeineAuswahllisten,
         "debug: Keine Informationen zu Feld Kz09"},
    };
    for (const auto& [label, feld, vorher, code, logs] : cases) {
        log.str("");
        // Some rows expect a debug message, which the fixture's level of Warning would hold back.
        Log::instance().configure(log, Level::Debug);
        std::string dokument = vorher;
        EXPECT_EQ(selectLists->getSelectList(feld, dokument), code) << label;
        EXPECT_EQ(dokument, vorher) << label;
        if (logs != nullptr) {
            EXPECT_THAT(log.str(), testing::HasSubstr(logs)) << label;
        } else {
            EXPECT_THAT(log.str(), testing::Not(testing::HasSubstr(kKeineListe))) << label;
        }
    }
}

// Does without the fixture, whose own plug-in member would keep the library loaded.
TEST(PluginLibrary, ReallyUnloadsAndLoadsAgain) {
    const Stammdaten stammdaten = eingebauteStammdaten();
    for (int round = 0; round < 3; ++round) {
        {
            const Plugin plugin(ALVO_PLUGIN_LIBRARY);
            const auto service = plugin.createService<INoktraDataProcessingService>();
            Vorgang vorgang(transfer(gueltig()), {.herstellerId = support::kHerstellerId});
            EXPECT_EQ(vorgang.pruefe(*service, &stammdaten), kOk);
        }
        // With RTLD_NOLOAD, dlopen loads nothing and returns a handle just for a library that is
        // still resident, so null proves that it is gone.
        EXPECT_EQ(dlopen(ALVO_PLUGIN_LIBRARY, RTLD_NOW | RTLD_NOLOAD), nullptr);
    }
}

TEST(PluginLibrary, ExportsItsEntryPointsAndNothingElse) {
    std::istringstream symbols(
        support::Sandbox()
            .run({"nm", "--dynamic", "--defined-only", "--just-symbols", ALVO_PLUGIN_LIBRARY})
            .out);
    // Fails on an additional symbol as well as on a missing one, so a new export has to be entered
    // here.
    EXPECT_THAT(
        std::vector<std::string>(std::istream_iterator<std::string>(symbols), {}),
        testing::UnorderedElementsAre(
            "alvo_plugin2_initialize", "alvo_plugin_get_dataprocessing_service_ustva",
            "alvo_plugin_get_processinginformation_service_ustva",
            "alvo_plugin_get_schema_resolver_service_ustva", "alvo_plugin_get_selectlistservice_ustva",
            "alvo_plugin_get_types", "getAlvoSharedLibFileversion", "getAlvoSharedLibProductversion"));
}

}  // namespace
}  // namespace alvo::host

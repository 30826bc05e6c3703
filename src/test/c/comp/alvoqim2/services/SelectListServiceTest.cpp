#include "comp/alvoqim2/services/SelectListService.h"

#include "comp/alvoqim2/CallFixture.h"
#include "comp/noktrarules/meta/api/IMetaContainer.h"
#include "comp/util/StringHelpers.h"

namespace alvo::qim2 {
namespace {

using namespace iface;
using testing::HasSubstr;

/// A data type with the open enumerations /K/Z and /K/U/A, met in this order, and the closed one /K/G.
class SelectListServiceTest : public CallFixture {
protected:
    using Felder = std::vector<const rules::IMetaFeld*>;
    using Container = std::vector<const rules::IMetaContainer*>;

    SelectListServiceTest() {
        validator.meta.werte["ContainerListe"] = Container{&oben};
        oben.werte["ContainerListe"] = Container{&unten};
        oben.werte["FelderListe"] =
            Felder{feld("/K/", "Z", "NichtAbgeschlosseneEnumeration", {"2", "", "a&b"}),
                   feld("/K/", "G", "Enumeration", {"0"})};
        unten.werte["FelderListe"] = Felder{feld("/K/U/", "A", "NichtAbgeschlosseneEnumeration", {"1"})};
        host.logLevel = Level::Debug;
    }

    const rules::IMetaFeld* feld(const char* container, std::string name, std::string typ,
                                 std::vector<std::string> werte) {
        support::FakeMetaFeld& neu = validator.meta.felder[name];
        neu.werte = {
            {"Name", name}, {"PfadName", container + name}, {"Feldtyp", typ}, {"EnumerationWerte", werte}};
        return &neu;
    }

    int list(const std::string& kennung, std::string vorher = "") {
        dokument = std::move(vorher);
        host.log.clear();
        return SelectListService(validator, host.newKontext()).getSelectList(kennung, dokument);
    }

    support::FakeEntity<rules::IMetaContainer> oben;
    support::FakeEntity<rules::IMetaContainer> unten;
    std::string dokument;
};

TEST_F(SelectListServiceTest, ListsTheOpenEnumerationsSortedByField) {
    EXPECT_EQ(list(""), kOk);
    EXPECT_EQ(util::removeChars(dokument, "\r\n\t"),
              R"(<?xml version="1.0" encoding="ISO-8859-15"?>)"
              R"(<AlvoGetAuswahlListen xmlns="http://www.noktra.example/AlvoXML/1.0/AlvoGetAuswahlListen">)"
              "<AuswahlListe><Feldkennung>A</Feldkennung><ListenElement>1</ListenElement></AuswahlListe>"
              "<AuswahlListe><Feldkennung>Z</Feldkennung><ListenElement>2</ListenElement><ListenElement/>"
              "<ListenElement>a&amp;b</ListenElement></AuswahlListe></AlvoGetAuswahlListen>");

    validator.meta.werte["Feldnamen_Eindeutig"] = false;
    EXPECT_EQ(list(""), kOk);
    EXPECT_THAT(dokument, HasSubstr("<Feldkennung>/K/U/A<"));
}

TEST_F(SelectListServiceTest, ListsOneFieldOrSaysWhyNot) {
    EXPECT_EQ(list("Z"), kOk);
    EXPECT_THAT(dokument, testing::AllOf(HasSubstr(">Z<"), testing::Not(HasSubstr(">A<"))));

    const auto traced = [](const char* zeile) {
        return ElementsAre("2 {{ Einstieg >>alvo::qim2::SelectListService::getSelectList<< ", zeile,
                           "2 }} Ausstieg >>alvo::qim2::SelectListService::getSelectList<<");
    };
    EXPECT_EQ(list("G"), kKeineAuswahllisten);
    EXPECT_THAT(host.log,
                traced("2 Keine Auswahllisten-Daten fuer die angegebene Datenart-Version vorhanden."));
    EXPECT_EQ(list("X"), kKeineAuswahllisten);
    EXPECT_THAT(host.log, traced("1 Keine Informationen zu Feld X gefunden."));
    EXPECT_EQ(dokument, "");
}

// A host may gather the lists of several calls in one text: what it passes in counts as a list.
TEST_F(SelectListServiceTest, AppendsBehindWhatTheCallerPassedAndCountsItAsAList) {
    constexpr const char* kKeineListe =
        "2 Keine Auswahllisten-Daten fuer die angegebene Datenart-Version vorhanden.";
    const struct {
        const char* label;
        const char* kennung;
        std::string vorher;
        int code;
        bool haengtAn;
        bool meldetKeineListe;
    } cases[] = {
        {"all fields, with text", "", "vorher", kOk, true, false},
        {"an open enumeration, with text", "Z", "vorher", kOk, true, false},
        {"a closed enumeration, with text", "G", "vorher", kOk, false, false},
        {"a closed enumeration, empty", "G", "", kKeineAuswahllisten, false, true},
        {"an unknown field, with text", "X", "vorher", kKeineAuswahllisten, false, false},
    };
    for (const auto& [label, kennung, vorher, code, haengtAn, meldetKeineListe] : cases) {
        EXPECT_EQ(list(kennung, vorher), code) << label;
        if (haengtAn) {
            EXPECT_THAT(dokument, testing::StartsWith(vorher + "<?xml ")) << label;
        } else {
            EXPECT_EQ(dokument, vorher) << label;
        }
        EXPECT_EQ(testing::Value(host.log, testing::Contains(kKeineListe)), meldetKeineListe) << label;
    }
}

TEST_F(SelectListServiceTest, BrokenMetaDataEndTheListing) {
    validator.meta.felder["A"].werte.erase("Name");
    EXPECT_EQ(list(""), kInternerFehler);
    EXPECT_THAT(dokument, testing::AllOf(HasSubstr(">Z<"), testing::EndsWith("</AlvoGetAuswahlListen>")));

    validator.meta.felder["Z"].werte.erase("EnumerationWerte");
    EXPECT_THROW(list("Z"), boost::bad_any_cast);
}

}  // namespace
}  // namespace alvo::qim2

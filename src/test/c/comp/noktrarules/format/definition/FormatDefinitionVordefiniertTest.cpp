#include <gmock/gmock.h>

#include "comp/base/Latin9.h"
#include "comp/noktrarules/format/definition/FormatParameter.h"

#include "support/FormatProbe.h"

namespace noktrarules_27_0 {
namespace {

using support::FormatProbe;
using testing::StartsWith;

FormatProbe probe(const char* typ, int minLaenge = 0, int maxLaenge = 0) {
    return {kFormatVordefiniert, FormatParameterVordefiniert{minLaenge, maxLaenge, typ}};
}

TEST(FormatDefinitionVordefiniert, EachTypeReportsUnderItsKeyAndPelmSkipsTheMasterData) {
    const struct {
        const char* typ;
        const char* key;
        bool stammdaten;
    } cases[] = {
        {"IDNr", "ungueltigeIDNummer", false},
        {"Steuernummer", "ungueltigeSteuernummer", true},
        {"Bundesfinanzamtsnummer", "ungueltigeBundesfinanzamtsnummer", true},
        {"Laenderkuerzel", "ungueltigesLänderkürzel"_l9, true},
        {"UStIdNr", "ungueltigeUStIDNr", false},
        {"Bundessteuernummer", "ungueltigeBundessteuernummer", true},
        {"EMail", "ungueltigeEmail", false},
        {"IBAN", "ungueltigeIBAN", false},
        {"BIC", "ungueltigeBIC", false},
        {"DATUM_MMJJ", "ungueltigesDatumMMJJ", false},
        {"DATUM_TTMMJJ", "ungueltigesDatumTTMMJJ", false},
        {"deutscheUStIdNr", "ungueltigeDeutscheUStIDNr", false},
        {"Verfahrenskennung", "ungueltigeVerfahrenskennung", false},
        {"Registrierungsnummer", "ungueltigeRegistrierungsnummer", false},
    };
    for (const auto& [typ, key, stammdaten] : cases) {
        FormatProbe feld = probe(typ);
        EXPECT_THAT(feld.pruefe("?"), StartsWith(alvo::concat("1 ", key, ": ")));
        EXPECT_EQ(feld.eigenschaft<std::string>("Feldtyp"), typ);
        feld.pelm = true;
        EXPECT_EQ(feld.pruefe("?") == "0", stammdaten) << typ;
    }
}

TEST(FormatDefinitionVordefiniert, AnUnknownTypeFailsAtItsFirstCheck) {
    const FormatProbe feld = probe("Kontonummer");
    EXPECT_THROW(feld.pruefe("1"), std::runtime_error);
}

TEST(FormatDefinitionVordefiniert, AValidIdWithALeadingZeroIsATestNumber) {
    const FormatProbe idNr = probe("IDNr");
    EXPECT_EQ(idNr.pruefe("86095742719"), "0");
    EXPECT_EQ(idNr.pruefe("02476291358"),
              "2 testIDNummer: Feld '$F/1.1$' ist eine Test-Identifikationsnummer "
              "und nur für den Testbetrieb zugelassen."_l9);
    EXPECT_THAT(idNr.pruefe("02476291359"), StartsWith("1 ungueltigeIDNummer"));
    EXPECT_EQ(probe("DATUM_MMJJ").pruefe("01.15"), "0");
}

TEST(FormatDefinitionVordefiniert, LengthsCountForValidAddressesOnly) {
    const FormatProbe email = probe("EMail", 7, 8);
    EXPECT_EQ(email.pruefe("a@b.de"),
              "1 stringZuKurz: Das Feld '$F/1.1$' muss mindestens 7 Zeichen enthalten.");
    EXPECT_EQ(email.pruefe("ab@c.de"), "0");
    EXPECT_EQ(email.pruefe("abc@d.de"), "0");
    EXPECT_EQ(email.pruefe("abcd@e.de"),
              "1 stringZuLang: Das Feld '$F/1.1$' darf maximal 8 Zeichen enthalten.");
    EXPECT_THAT(email.pruefe("keine Adresse"), StartsWith("1 ungueltigeEmail"));
    EXPECT_EQ(probe("BIC", 1, 2).pruefe("MARKDEFF"), "0");
}

TEST(FormatDefinitionVordefiniert, TaxNumbersAreConvertedWhenTheDeliveryAsksForIt) {
    const std::string ungueltig =
        "1 ungueltigeSteuernummer: Feld '$F/1.1$': Sie haben eine ungültige Steuernummer angegeben."_l9;
    FormatProbe nummer = probe("Steuernummer", 13, 13);
    EXPECT_EQ(nummer.pruefe("9181081508155"), "0");
    EXPECT_EQ(nummer.pruefe("181/815/08155@91"), ungueltig);
    EXPECT_EQ(nummer.nachDarstellung("9181081508155"), "9181081508155");

    nummer.einstellungen.setWert("KonvertiereSteuernummer", "j");
    EXPECT_EQ(nummer.pruefe("181/815/08155@91"), "0");
    EXPECT_EQ(nummer.pruefe("181/815/08156@91"), ungueltig);
    EXPECT_EQ(nummer.pruefe("181-815-08155@91"), ungueltig);
    EXPECT_THROW(nummer.pruefe("9181081508155"), std::runtime_error);
    EXPECT_EQ(nummer.nachDarstellung("9181081508155"), "181/815/08155@91");
    EXPECT_EQ(nummer.nachIntern("181/815/08155@91"), "9181081508155");
    EXPECT_EQ(nummer.nachIntern(""), "");
}

TEST(FormatDefinitionVordefiniert, AFederalTaxNumberHasNoDisplayForm) {
    FormatProbe nummer = probe("Bundessteuernummer");
    nummer.einstellungen.setWert("KonvertiereSteuernummer", "j");
    EXPECT_EQ(nummer.pruefe("9116081508157"), "0");
    EXPECT_EQ(nummer.nachDarstellung("9116081508157"), "9116081508157");
}

}  // namespace
}  // namespace noktrarules_27_0

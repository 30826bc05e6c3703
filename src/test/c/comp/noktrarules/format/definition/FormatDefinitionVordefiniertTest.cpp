/*
 * Checks the predefined field types, which are chosen by name and bring their own validation and
 * message key. Some of them also consult the master data behind defdaten, a step that the pelm
 * environment leaves out. The three shared environments differ in just these points: master data
 * alone, master data with pelm, and master data with the conversion of tax numbers. On top of the
 * validation, the tests cover the length limits and the change between internal and display form
 * of a tax number.
 */
#include "comp/noktrarules/format/definition/FormatDefinitionVordefiniert.h"

#include "comp/base/Latin9.h"

#include "support/FakeDefdatenSteuernummer.h"
#include "support/FormatPruefung.h"

namespace noktrarules_27_0 {
namespace {

using support::nachDarstellung;
using support::nachIntern;
using support::pruefeFormat;

// The environments below keep the address of this object, so it has to outlive them.
const support::FakeDefdatenSteuernummer defdaten;
const support::Pruefumgebung kMitStammdaten{.defdaten = &defdaten};
const support::Pruefumgebung kPelm{.defdaten = &defdaten, .pelm = true};
const support::Pruefumgebung kKonvertierend{{{"KonvertiereSteuernummer", "j"}}, &defdaten};

// The defaults of 0 leave a field without a length limit, so tests that care about the type alone
// can omit them.
FormatDefinitionVordefiniert vomTyp(const char* typ, int minLaenge = 0, int maxLaenge = 0) {
    return FormatDefinitionVordefiniert({minLaenge, maxLaenge, typ});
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
        const auto feld = vomTyp(typ);
        EXPECT_EQ(support::eigenschaft(feld, "Feldtyp"), typ);
        EXPECT_EQ(pruefeFormat(feld, "?", kMitStammdaten).key, key);
        // Types marked stammdaten accept even '?' under pelm, because their check is skipped; the
        // others report the same key as before.
        EXPECT_EQ(pruefeFormat(feld, "?", kPelm).key, stammdaten ? "" : key) << typ;
    }
}

TEST(FormatDefinitionVordefiniert, AnUnknownTypeFailsAtItsFirstCheck) {
    // Construction stands outside EXPECT_THROW on purpose: an unknown name is noticed when a value
    // is checked, not when the format is built.
    const auto feld = vomTyp("Kontonummer");
    EXPECT_THROW(pruefeFormat(feld, "1"), std::runtime_error);
}

TEST(FormatDefinitionVordefiniert, AValidIdWithALeadingZeroIsATestNumber) {
    const auto idNr = vomTyp("IDNr");
    EXPECT_EQ(pruefeFormat(idNr, "86095742719").key, "");
    // The leading zero turns a valid number into a notice that starts with 2, where the errors in
    // these tests start with 1. The number must be valid first: with the last digit, the check
    // digit, changed from 8 to 9 it is an ordinary invalid number.
    EXPECT_EQ(pruefeFormat(idNr, "02476291358").zeile(),
              "2 testIDNummer: Feld '$F/1.1$' ist eine Test-Identifikationsnummer "
              "und nur für den Testbetrieb zugelassen."_l9);
    EXPECT_EQ(pruefeFormat(idNr, "02476291359").key, "ungueltigeIDNummer");
    EXPECT_EQ(pruefeFormat(vomTyp("DATUM_MMJJ"), "01.15").key, "");
}

TEST(FormatDefinitionVordefiniert, LengthsCountForValidAddressesOnly) {
    // Addresses of 6, 7, 8 and 9 characters probe both ends of the range 7 to 8. 'keine Adresse'
    // has 13 characters but is reported as invalid, not as too long, since validity is decided
    // first.
    const auto email = vomTyp("EMail", 7, 8);
    EXPECT_EQ(pruefeFormat(email, "a@b.de").zeile(),
              "1 stringZuKurz: Das Feld '$F/1.1$' muss mindestens 7 Zeichen enthalten.");
    EXPECT_EQ(pruefeFormat(email, "ab@c.de").key, "");
    EXPECT_EQ(pruefeFormat(email, "abc@d.de").key, "");
    EXPECT_EQ(pruefeFormat(email, "abcd@e.de").zeile(),
              "1 stringZuLang: Das Feld '$F/1.1$' darf maximal 8 Zeichen enthalten.");
    EXPECT_EQ(pruefeFormat(email, "keine Adresse").key, "ungueltigeEmail");
    // Limits have no effect on a BIC: 8 characters pass a maximum of 2.
    EXPECT_EQ(pruefeFormat(vomTyp("BIC", 1, 2), "MARKDEFF").key, "");
}

TEST(FormatDefinitionVordefiniert, TaxNumbersAreConvertedWhenTheDeliveryAsksForIt) {
    const std::string ungueltig =
        "1 ungueltigeSteuernummer: Feld '$F/1.1$': Sie haben eine ungültige Steuernummer angegeben."_l9;
    const auto nummer = vomTyp("Steuernummer", 13, 13);
    EXPECT_EQ(pruefeFormat(nummer, "9181081508155", kMitStammdaten).key, "");
    EXPECT_EQ(pruefeFormat(nummer, "181/815/08155@91", kMitStammdaten).zeile(), ungueltig);
    EXPECT_EQ(nachDarstellung(nummer, "9181081508155", kMitStammdaten), "9181081508155");

    // The display form has 16 characters and passes although the field is given 13 as its maximum,
    // so the limits do not apply to it.
    EXPECT_EQ(pruefeFormat(nummer, "181/815/08155@91", kKonvertierend).key, "");
    EXPECT_EQ(pruefeFormat(nummer, "181/815/08156@91", kKonvertierend).zeile(), ungueltig);
    EXPECT_EQ(pruefeFormat(nummer, "181-815-08155@91", kKonvertierend).zeile(), ungueltig);
    // While conversion is on, a value in internal form raises an exception, unlike the wrong
    // separators above, which give a normal message.
    EXPECT_THROW(pruefeFormat(nummer, "9181081508155", kKonvertierend), std::runtime_error);
    // In this example digits 2 to 4, 6 to 8 and 9 to 13 form the groups 181, 815 and 08155. The
    // fifth digit, a 0, drops out and has to be put back on the way in.
    EXPECT_EQ(nachDarstellung(nummer, "9181081508155", kKonvertierend), "181/815/08155@91");
    EXPECT_EQ(nachIntern(nummer, "181/815/08155@91", kKonvertierend), "9181081508155");
    EXPECT_EQ(nachIntern(nummer, "", kKonvertierend), "");
}

TEST(FormatDefinitionVordefiniert, AFederalTaxNumberHasNoDisplayForm) {
    const auto nummer = vomTyp("Bundessteuernummer");
    // The same setting that makes a Steuernummer in internal form throw leaves this type alone.
    EXPECT_EQ(pruefeFormat(nummer, "9116081508157", kKonvertierend).key, "");
    EXPECT_EQ(nachDarstellung(nummer, "9116081508157", kKonvertierend), "9116081508157");
}

}  // namespace
}  // namespace noktrarules_27_0

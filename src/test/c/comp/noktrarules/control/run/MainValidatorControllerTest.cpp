/*
 * Checks what a rule can do through the MainValidatorController while a check runs: report
 * messages, expand templates, ask application conditions and read the index mask. The rules are
 * callbacks that Testlauf calls with the controller. A rule must first be made current with
 * setAktuelleRegel, because messages and errors are filed under its name. Rules address fields by
 * short name and by their own USB numbers, while messages mostly speak of the payload's paths and
 * USBs, so many expectations turn on this translation.
 */
#include "comp/noktrarules/control/run/MainValidatorController.h"

#include <boost/lexical_cast/bad_lexical_cast.hpp>

#include "comp/noktrarules/control/api/Exceptions.h"
#include "comp/noktrarules/control/run/Testlauf.h"

#include "support/Thrown.h"

namespace noktrarules_27_0 {
namespace {

using testing::ElementsAre;
using testing::IsSupersetOf;

/// The payload's USB 3 is the rules' USB 1.
const Testlauf::Werte kWerte = {
    {{"/U/Ort", {1, 2}, 3}, "Ulm"},
    {{"/V/Gruppe/Betrag", {2, 3, 4}, kOhneUsb}, "12 $#0$"},
};
// The first value above as the rules address it.
const IdentifierImpl ort("Ort", {1, 2}, 1);

TEST(MainValidatorController, ReportsInPayloadFormUnderTheCurrentRule) {
    Testlauf lauf;
    lauf.logger.levels = {"debug", "info", "trace"};
    lauf.regel = [](MainValidatorController& ctx) {
        ctx.setAktuelleRegel("R1", kFehlerRegel, true);
        // The index list starts with the USB, so {1, 1, 2} means ort. In the template, e takes the
        // entry of the list at the same place, here USB 1, which is written as the payload's 3.
        ctx.addMeldungFuerFeld("Ort", {1, 1, 2}, "11", "in $Ort@e@1@1$");
        // The text of the exception is not a template: its dollar signs must come through
        // unchanged, whereas $#x$ in a template would throw.
        ctx.addAuswertungsfehler(ort, "11", std::runtime_error("kostet 5$ oder $#x$"));
        ctx.setAktuelleRegel("R2", kHinweisRegel, false);
        ctx.addMeldungMitArt("Ort", {1, 1, 2}, "22", AUSLASSUNGS_FEHLER, "in $Ort@e@1@1$");
        ctx.regelNichtAusgewertet("Darum.");
    };
    lauf.pruefeAlles(kWerte);

    Testlauf::Texte eintraege;
    for (const ErgebnisFacadeEintrag& eintrag : lauf.ergebnis.getEintraege()) {
        eintraege.push_back(alvo::concat(eintrag.regelName, eintrag.istHinweis ? " Hinweis " : " Fehler ",
                                         eintrag.art, ": ", eintrag.text));
    }
    // R1, set with true, reports payload USB 3; R2, set with false, keeps the rules' number 1.
    EXPECT_THAT(lauf.befunde(),
                ElementsAre("11 /[3]/U[1]/Ort[2]", "11 /[3]/U[1]/Ort[2]", "22 /[1]/U[1]/Ort[2]"));
    EXPECT_THAT(
        eintraege,
        ElementsAre(
            "R1 Fehler 1: in $/U/Ort/1.1@3$",
            "R1 Fehler 1: Es trat ein Fehler beim Auswerten der Datenprüfung auf: kostet 5$ oder $#x$"_l9,
            "R2 Hinweis 0: in $/U/Ort/1.1@1$"));
    EXPECT_THAT(lauf.logger.lines,
                IsSupersetOf(Testlauf::Texte{"debug: Fuege Fehler ein", "debug: Fuege Hinweis ein",
                                             "info: Regel 'R1' feuert für '/U/Ort/1.2@3'"_l9,
                                             "info: Regel <R2> wird nicht ausgewertet. Darum."}));
}

TEST(MainValidatorController, AnOperatorThatFailsOnTheDataIsAnEvaluationErrorOfItsRuleAlone) {
    const IdentifierImpl name("Name", {1, 1}, kOhneUsb);
    const IndexListe zeile{kOhneUsb, 1, 1};
    // The test format puts the value in brackets.
    const std::pair<const char*, std::function<void(MainValidatorController&)>> regeln[] = {
        {"Datum", [&](auto& ctx) { ctx.getDatumMitFormat(name, true, "(dd.MM.yyyy)"); }},
        {"Teiltext", [&](auto& ctx) { ctx.teilText(name, 13, 0); }},
        {"Index", [&](auto& ctx) { ctx.anzahl(zeile, "Name@-2@1@x"); }},
        {"Meldung", [&](auto& ctx) { ctx.addMeldungFuerFeld("Name", zeile, "2", "gemeldet"); }},
    };
    Testlauf lauf;
    lauf.regel = [&](MainValidatorController& ctx) {
        // As the rule set runs its rules: each catches what its condition throws and reports it.
        for (const auto& [regelName, bedingung] : regeln) {
            ctx.setAktuelleRegel(regelName, kFehlerRegel, false);
            try {
                bedingung(ctx);
            } catch (const std::runtime_error& fehler) {
                ctx.addAuswertungsfehler(name, "1", fehler);
            }
        }
    };
    // The date does not exist in the calendar. With its brackets the value is 12 characters long,
    // so a part that starts at 13 lies behind its end.
    lauf.pruefeAlles({{{"/V/Name", {1, 1}, kOhneUsb}, "31.02.2015"}});

    Testlauf::Texte eintraege;
    for (const ErgebnisFacadeEintrag& eintrag : lauf.ergebnis.getEintraege()) {
        eintraege.push_back(alvo::concat(eintrag.regelName, ' ', eintrag.regelNummer, ": ", eintrag.text));
    }
    const std::string fehler = "Es trat ein Fehler beim Auswerten der Datenprüfung auf: "_l9;
    EXPECT_THAT(
        eintraege,
        ElementsAre("Datum 1: " + fehler +
                        "Der Wert '(31.02.2015)' ist im Format '(dd.MM.yyyy)' kein Tag des Kalenders.",
                    "Teiltext 1: " + fehler +
                        "Der Teiltext ab Stelle 13 beginnt hinter dem Ende des Textes der Länge 12."_l9,
                    "Index 1: " + fehler + "Fehlerhafte Codeerzeugung: Ungültiger Index <x>"_l9,
                    "Meldung 2: gemeldet"));
}

TEST(MainValidatorController, ExpandsMessageTemplates) {
    Testlauf lauf;
    lauf.regel = [](MainValidatorController& ctx) {
        const IdentifierImpl betrag("Betrag", {2, 3, 4}, kOhneUsb);
        const IdentifierImpl ohneIndices("Betrag", {}, kOhneUsb);
        // With indices {2, 3, 4}, $#0$ gives 2, $#3$ gives nothing, and a placeholder without
        // closing dollar is still expanded at the end. Without a place number, calculation starts
        // from the last index: 4 + 1 = 5, 4 - 3 = 1, and 4 - 9 is raised to 0. The largest 32-bit
        // number plus 4 gives 2147483651, so the sum must be formed in a wider type. An inserted
        // value such as "12 $#0$" is not expanded again. A field without a value yields "0.00" or
        // an empty text, depending on the field.
        const std::tuple<IdentifierImpl, const char*, const char*> cases[] = {
            {betrag, "", ""},
            {betrag, "100$$ a$", "100$ a$"},
            {betrag, "$#0$.$#2$.$#3$.$#1", "2.4..3"},
            {betrag, "$#+1$ $#x-3$ $#-9$ $#+1-2$ $#+2147483647$", "5 1 0 3 2147483651"},
            {betrag, "$#LfdNr.AnlageNBez$", "Ehefrau/Lebenspartner(in) B"},
            {ort, "$#LfdNr.AnlageNBez$", "steuerpflichtige Person/Ehemann/Lebenspartner(in) A"},
            {ohneIndices, "$#LfdNr.AnlageNBez$$#0$", ""},
            {ort, "$ #Usb $", "3"},
            {betrag, "$#Usb$", "0"},
            {betrag, "'$Name@-2@e@1$'", "'$/V/Name/2.1$'"},
            {betrag, "$Betrag@-2@e@e@e.Wert$", "12 $#0$"},
            {betrag, "$Betrag@-2@e@e@1.Wert$", "0.00"},
            {betrag, "$Formlos@-2@1@1.Wert$", ""},
        };
        for (const auto& [feld, vorlage, text] : cases) {
            EXPECT_EQ(ctx.expandiereMeldung(feld, vorlage), text) << vorlage;
        }

        // A reference to an unknown field, or one without its indices, is refused as an invalid
        // argument.
        for (const char* vorlage : {"$Fremd@-2@1@1$", "$Name$", "$Name.Wert$", "$ $"}) {
            EXPECT_THROW(ctx.expandiereMeldung(betrag, vorlage), std::invalid_argument) << vorlage;
        }
        for (const char* vorlage : {"$#$", "$#x$", "$#1+$"}) {
            EXPECT_THROW(ctx.expandiereMeldung(betrag, vorlage), boost::bad_lexical_cast) << vorlage;
        }
        // Calculating needs a last index to start from, while $#0$ without indices just yields an
        // empty text.
        EXPECT_THROW(ctx.expandiereMeldung(ohneIndices, "$#+1$"), std::runtime_error);
    };
    lauf.pruefeAlles(kWerte);
    EXPECT_TRUE(lauf.regelLief);
}

// Stands in for an application condition. It notes what it was given and leaves the result to
// antwort, which a test must set before the run, because calling an empty std::function throws.
struct Bedingung : IApplikationsBed {
    std::function<bool()> antwort;
    std::string gesehen;

    bool pruefe(const IDaten* daten, const IIdentifier& feld, const PIIdentifierMenge& relevante,
                const PIIdentifierMenge& fehlerhafte, ILogger* /*logger*/) override {
        // Noted before antwort is called, so the record is there even if the answer throws.
        gesehen = alvo::concat(daten->getWert(&feld), ", relevant ", relevante.size(), ", fehlerhaft");
        for (const PIIdentifier fehlerhaft : fehlerhafte) {
            gesehen += " " + daten->getFeldPfad(fehlerhaft);
        }
        return antwort();
    }
};

class Applikationsbedingung : public testing::Test {
protected:
    Applikationsbedingung() {
        lauf.bedingungen = {{"B", &bedingung}};
        lauf.regel = [this](MainValidatorController& ctx) {
            ctx.setAktuelleRegel("R", kFehlerRegel, false);
            wert = ctx.pruefeApplikationsbedingung("B", ort);
        };
        // Adds a faulty value under another USB, so that a full check has one faulty field to pass
        // to the condition.
        werte.push_back({{"/U/Ort", {1, 1}, 2}, "falsch"});
    }

    // Runs the full check and returns the message of the ValidatorException that it is expected to
    // throw.
    std::string fehlertext() {
        return support::thrownBy<ValidatorException>([&] { lauf.pruefeAlles(werte); });
    }

    Testlauf lauf;
    Testlauf::Werte werte = kWerte;
    Bedingung bedingung;
    // Starts with a value that neither expected answer has, so a condition that was not asked
    // shows up.
    Bedingungswert wert = UNSICHER;
};

TEST_F(Applikationsbedingung, SeesThePayloadsFieldsAndMakesTheRuleFireWhenItHolds) {
    bedingung.antwort = [] { return true; };
    lauf.pruefeAlles(werte);
    // The answer is inverted: a condition that returns true gives FALSCH, and one that returns
    // false gives WAHR.
    EXPECT_EQ(wert, FALSCH);
    EXPECT_EQ(bedingung.gesehen, "Ulm, relevant 0, fehlerhaft /U/Ort/1.1@2");

    bedingung.antwort = [] { return false; };
    lauf.pruefeNur({{"/U/Ort", {1, 2}, 3}}, werte);
    EXPECT_EQ(wert, WAHR);
    // The value with USB 2 is not relevant in this partial check, so it is not examined and does
    // not appear as faulty.
    EXPECT_EQ(bedingung.gesehen, "Ulm, relevant 1, fehlerhaft");
}

TEST_F(Applikationsbedingung, ThatFailsOrIsMissingIsAValidatorException) {
    const std::string bekannt = "Applikationsbedingung 'B' in Regel 'R' wirft Exception: 'kaputt'.";
    const std::string unbekannt = "Applikationsbedingung 'B' in Regel 'R' wirft unbekannte Exception";
    bedingung.antwort = []() -> bool { throw std::logic_error("kaputt"); };
    EXPECT_EQ(fehlertext(), bekannt);
    // An exception not derived from std::exception has no text to quote, so the message stays
    // general.
    bedingung.antwort = []() -> bool { throw 1; };
    EXPECT_EQ(fehlertext(), unbekannt);

    lauf.bedingungen.clear();
    EXPECT_EQ(fehlertext(),
              "Fehler für Applikation <Anwendung> Datenart <Test> VeranlagungsJahr <2015>: "
              "Applikationsbedingung 'B' für Regel 'R' fehlt"_l9);
    // Failing conditions are logged as well as thrown; the condition that was not registered
    // leaves no log line.
    EXPECT_THAT(lauf.logger.lines, ElementsAre("error: " + bekannt, "error: " + unbekannt));
}

TEST(MainValidatorController, MasksThePositionsThatAPartialCheckFixes) {
    // Each digit stands for one place, the USB first, and 0 marks a place fixed by the partial
    // check. Betrag {0, 2, 3} without USB gives 1100: the USB and the first index stay open, the 2
    // and the 3 are fixed. Without relevant fields all places are open.
    const std::pair<std::vector<IdentifierImpl>, std::string> cases[] = {
        {{}, "111"},
        {{{"Betrag", {0, 0, 0}, kOhneUsb}}, "1111"},
        {{{"Betrag", {0, 2, 3}, kOhneUsb}}, "1100"},
        {{{"Betrag", {0, 0, 0}, kOhneUsb}, {"Name", {1, 1}, kOhneUsb}}, "1011"},
        {{{"Betrag", {0, 0, 0}, kOhneUsb}, {"Ort", {1, 1}, 0}}, "1110"},
        {{{"Ort", {1, 0}, 2}}, "011"},
    };
    for (const auto& [relevante, erwartet] : cases) {
        std::string bits;
        Testlauf lauf;
        lauf.regel = [&](MainValidatorController& ctx) {
            const IndexMaske& maske = ctx.getIndexMaske();
            // Written as i + 1 so that the unsigned subtraction cannot wrap at length 0. The last
            // place is read through its own method.
            for (std::size_t i = 0; i + 1 < maske.getLaenge(); ++i) {
                bits += maske.istGesetzt(i) ? '1' : '0';
            }
            bits += maske.letzteGesetzt() ? '1' : '0';
        };
        lauf.pruefeNur(relevante, {});
        EXPECT_EQ(bits, erwartet);
    }
}

TEST(MainValidatorController, ARelevantFieldWithSurplusLevelsFailsThePartialCheck) {
    Testlauf lauf;
    // Name has two indices and gets four here. The exception leaves the check before the rules
    // start.
    EXPECT_THROW(lauf.pruefeNur({{"Name", {1, 1, 1, 1}, kOhneUsb}}, {}), std::out_of_range);
    EXPECT_FALSE(lauf.regelLief);
}

}  // namespace
}  // namespace noktrarules_27_0

/*
 * Pins down what the validation rules report, by taking a valid filing of one of three kinds and
 * spoiling it. mit() and ohne() are called on const filings and yield changed ones, so va, df and
 * svz remain valid bases throughout a test. befunde() serves where rule path, number, field and
 * text matter, kurz() where element and number are enough. Both keep the order in which findings
 * came in, so the expected lists are ordered too. Periods are judged against
 * modus.aktuellesDatumFuerTest, which is 15 May 2015 unless a test sets another day.
 */
#include <gtest/gtest.h>

#include "comp/base/Latin9.h"
#include "plugins/ustva/ruleset/Pruefung.h"

// These must stay literals, as the cases rely on adjacent literals merging: DF "Jahr" becomes
// "/Anmeldungssteuern/Steuerfall/Dauerfristverlaengerung/Jahr", also in the middle of a message.
#define VA "/Anmeldungssteuern/Steuerfall/Umsatzsteuervoranmeldung/"
#define DF "/Anmeldungssteuern/Steuerfall/Dauerfristverlaengerung/"
#define SVZ "/Anmeldungssteuern/Steuerfall/Umsatzsteuersondervorauszahlung/"
#define LIEFERANT "/Anmeldungssteuern/DatenLieferant/"

namespace alvo_ustva_2015::test {
namespace {

using support::Anmeldung;

// Kz09 in a long form, five digits followed by further parts between asterisks. It is valid alone,
// but not once the filing also has Unternehmer, Berater or Mandant elements.
constexpr char kMitBerater[] = "74931*Huber*Steuerberater*089*12345*Maier";

struct Regeln : testing::Test, Pruefung {
    const Anmeldung va = support::gueltig();
    const Anmeldung df = support::gueltig(support::kDauerfrist);
    const Anmeldung svz = support::gueltig(support::kSondervorauszahlung);
};

TEST_F(Regeln, AValidFilingHasNoFinding) {
    for (const Anmeldung& anmeldung : {va, df, svz}) {
        EXPECT_EQ(kurz(anmeldung), Texte{});
        // The long Kz09 and a party element are each accepted alone; together they break the
        // length rules tested below.
        EXPECT_EQ(kurz(anmeldung.mit("Kz09", kMitBerater)), Texte{});
        EXPECT_EQ(kurz(anmeldung.mit("Unternehmer/Name", "Maier")), Texte{});
    }
    // None of the nine runs above may log anything at the levels that a new logger records.
    EXPECT_EQ(logger.lines, Texte{});
}

TEST_F(Regeln, EachRuleFiresAloneWithItsPathNumberFieldAndText) {
    // Each filing has one mistake, and its Befund gives rule path, number, field path and text; a
    // fifth value, true, marks the two hints. The rule need not sit beside its field: the length
    // rules for Kz09 and the rule on the kind of filing belong to Steuerfall. Texts name a field
    // by path and index between dollar signs. The suffix _l9 marks texts with non-ASCII letters
    // and covers all the adjacent literals it ends.
    const std::pair<Anmeldung, Befund> cases[] = {
        {df.ohne("Jahr"),
         {DF "Df_Jahr_Pflichtfeld", "110085048", DF "Jahr",
          "Bitte machen Sie Angaben im Feld '$" DF "Jahr/1.1$'."}},
        {df.ohne("Kz09"),
         {DF "Df_Kz09_Pflichtfeld", "110085045", DF "Kz09", "Die Kennziffer 09 ist Pflichtfeld."}},
        {df.ohne("Steuernummer"),
         {DF "Steuernummer_Pflichtfeld", "110085044", DF "Steuernummer",
          "Bitte machen Sie Angaben im Feld'$" DF "Steuernummer/1.1$'."}},
        {svz.ohne("Jahr"),
         {SVZ "Svz_Jahr_Pflichtfeld", "110085048", SVZ "Jahr",
          "Bitte machen Sie Angaben im Feld '$" SVZ "Jahr/1.1$'."}},
        {svz.ohne("Kz09"),
         {SVZ "Svz_Kz09_Pflichtfeld", "110085045", SVZ "Kz09", "Die Kennziffer 09 ist Pflichtfeld."}},
        {svz.ohne("Kz38"),
         {SVZ "Svz_Kz38_Pflichtfeld", "110085143", SVZ "Kz38",
          "Bitte machen Sie Angaben im Feld '$" SVZ "Kz38/1.1$' (gegebenenfalls 0,-)."}},
        {svz.ohne("Steuernummer"),
         {SVZ "Steuernummer_Pflichtfeld", "110085044", SVZ "Steuernummer",
          "Bitte machen Sie Angaben im Feld'$" SVZ "Steuernummer/1.1$'."}},
        {va.ohne("Jahr"),
         {VA "UStVA_Jahr_Pflichtfeld", "110085048", VA "Jahr",
          "Bitte machen Sie Angaben im Feld '$" VA "Jahr/1.1$'."}},
        {va.ohne("Zeitraum"),
         {VA "UStVA_Zeitraum_Pflichtfeld", "110085037", VA "Zeitraum",
          "Bitte machen Sie Angaben zum Anmeldungszeitraum."}},
        {va.ohne("Steuernummer"),
         {VA "UStVA_Steuernummer_Pflichtfeld", "110085044", VA "Steuernummer",
          "Bitte machen Sie Angaben im Feld '$" VA "Steuernummer/1.1$'."}},
        {va.ohne("Kz09"),
         {VA "UStVA_Kz09_Pflichtfeld", "110085045", VA "Kz09", "Die Kennziffer 09 ist Pflichtfeld."}},
        {va.ohne("Kz83"),
         {VA "UStVA_Kz83_Gesamtsaldo_Pflichtfeld", "110085064", VA "Kz83",
          "Bitte machen Sie Angaben im Feld '$" VA "Kz83/1.1$'."}},
        {va.ohne("Erstellungsdatum"),
         {"/Anmeldungssteuern/Erstellungsdatum_Pflichtfeld", "110085074",
          "/Anmeldungssteuern/Erstellungsdatum", "Das Erstellungsdatum ist ein Pflichtfeld."}},
        {va.ohne("DatenLieferant/Name"),
         {LIEFERANT "Name_Pflichtfeld", "110085075", LIEFERANT "Name",
          "Bitte machen sie Angaben im Feld '$" LIEFERANT "Name/1.1$'."}},
        {va.ohne("DatenLieferant/Strasse"),
         {LIEFERANT "Strasse_Pflichtfeld", "110085076", LIEFERANT "Strasse",
          "Bitte machen sie Angaben im Feld '$" LIEFERANT "Strasse/1.1$'."}},
        {va.ohne("DatenLieferant/PLZ"),
         {LIEFERANT "PLZ_Pflichtfeld", "110085077", LIEFERANT "PLZ",
          "Bitte machen sie Angaben im Feld '$" LIEFERANT "PLZ/1.1$'."}},
        {va.ohne("DatenLieferant/Ort"),
         {LIEFERANT "Ort_Pflichtfeld", "110085078", LIEFERANT "Ort",
          "Bitte machen sie Angaben im Feld '$" LIEFERANT "Ort/1.1$'."}},
        {va.ohne("Kz36"),
         {VA "UStVA_Kz35_36_Gemeinsam", "110085065", VA "Kz35",
          "Die Felder '$" VA "Kz35/1.1$' und '$" VA "Kz36/1.1$' sind gemeinsam einzugeben."}},
        {va.mit("Kz46", "100"),
         {VA "UStVA_Kz46_47_Gemeinsam", "110085066", VA "Kz46",
          "Die Felder '$" VA "Kz46/1.1$' und '$" VA "Kz47/1.1$' sind gemeinsam einzugeben."}},
        {va.mit("Kz52", "100"),
         {VA "UStVA_Kz52_53_Gemeinsam", "110085067", VA "Kz52",
          "Die Felder '$" VA "Kz52/1.1$' und '$" VA "Kz53/1.1$' sind gemeinsam einzugeben."}},
        {va.mit("Kz73", "100"),
         {VA "UStVA_Kz73_74_Gemeinsam", "110085068", VA "Kz73",
          "Die Felder '$" VA "Kz73/1.1$' und '$" VA "Kz74/1.1$' sind gemeinsam einzugeben."}},
        {va.mit("Kz76", "100"),
         {VA "UStVA_Kz76_80_Gemeinsam", "110085069", VA "Kz76",
          "Die Felder '$" VA "Kz76/1.1$' und '$" VA "Kz80/1.1$' sind gemeinsam einzugeben."}},
        {va.mit("Kz78", "100"),
         {VA "UStVA_Kz78_79_Gemeinsam", "110085073", VA "Kz78",
          "Die Felder '$" VA "Kz78/1.1$' und '$" VA "Kz79/1.1$' sind gemeinsam einzugeben."}},
        {va.mit("Kz84", "100"),
         {VA "UStVA_Kz84_85_Gemeinsam", "110085072", VA "Kz84",
          "Die Felder '$" VA "Kz84/1.1$' und '$" VA "Kz85/1.1$' sind gemeinsam einzugeben."}},
        {va.mit("Kz94", "100"),
         {VA "UStVA_Kz94_96_Gemeinsam", "110085071", VA "Kz94",
          "Die Felder '$" VA "Kz94/1.1$' und '$" VA "Kz96/1.1$' sind gemeinsam einzugeben."}},
        {va.mit("Kz95", "100"),
         {VA "UStVA_Kz95_98_Gemeinsam", "110085070", VA "Kz95",
          "Die Felder '$" VA "Kz95/1.1$' und '$" VA "Kz98/1.1$' sind gemeinsam einzugeben."}},
        {df.mit("Jahr", "2014"),
         {DF "Df_Jahr_gleich_VZ", "110085130", DF "Jahr",
          "Das Jahr muss dem Veranlagungszeitraum entsprechen."}},
        {svz.mit("Jahr", "2014"),
         {SVZ "Svz_Jahr_gleich_VZ", "110085131", SVZ "Jahr",
          "Das Jahr muss dem Veranlagungszeitraum entsprechen."}},
        {va.mit("Jahr", "2014"),
         {VA "UStVA_Jahr_gleich_VZ", "110085047", VA "Jahr",
          "Das Jahr muss dem Veranlagungszeitraum entsprechen."}},
        {df.mit("Kz09", kMitBerater).mit("Berater/Bezeichnung", "Maier"),
         {"/Anmeldungssteuern/Steuerfall/Df_Kz09_Laenge", "110085046", DF "Kz09",
          "Wenn Angaben zu den Bereichen Unternehmer, Berater, Mandanten gemacht wurden, darf das Feld '$" DF
          "Kz09/1.1$'  ausschließlich die 5-stellige HerstellerID beinhalten."_l9}},
        {svz.mit("Kz09", kMitBerater).mit("Mandant/Name", "Maier"),
         {"/Anmeldungssteuern/Steuerfall/Svz_Kz09_Laenge", "110085046", SVZ "Kz09",
          "Wenn Angaben zu den Bereichen Unternehmer, Berater, Mandant gemacht wurden, darf das Feld '$" SVZ
          "Kz09/1.1$' ausschließlich die 5-stellige HerstellerID beinhalten"_l9}},
        {va.mit("Kz09", kMitBerater).mit("Unternehmer/Email", "Maier"),
         {"/Anmeldungssteuern/Steuerfall/UStVA_Laenge_Kz09", "110085046", VA "Kz09",
          "Wenn Angaben zu den Bereichen Unternehmer, Berater, Mandanten gemacht wurden, darf das Feld '$" VA
          "Kz09/1.1$'  ausschließlich die 5stellige HerstellerID beinhalten."_l9}},
        {va.ohne(support::kVoranmeldung),
         {"/Anmeldungssteuern/Steuerfall/UStVA_Df_oder_Svz", "110085099", DF "Steuernummer",
          "Es darf nur entweder Umsatzsteuervoranmeldung, Dauerfristverlängerung oder Umsatzsteuersondervorauszahlung angegeben sein."_l9}},
        {va.mit("Zeitraum", "06"),
         {VA "UStVA_Zeitraum_Zukunft", "11085134", VA "Zeitraum",
          "Der angegebene Voranmeldungszeitraum liegt in der Zukunft. Die Steuern dürfen jedoch nicht für die Zukunft angemeldet werden. Bitte prüfen Sie Ihre Eingabe."_l9,
          true}},
        {va.mit("Zeitraum", "05"),
         {VA "UStVA_Zeitraum_nicht_beendet", "11085136", VA "Zeitraum",
          "Der angegebene Voranmeldungszeitraum ist noch nicht beendet. Bitte prüfen Sie Ihre Eingabe."_l9,
          true}},
    };
    for (const auto& [anmeldung, befund] : cases) {
        // The expected list has exactly one entry, so a second finding fails the case too. Without
        // its Voranmeldung the filing has no kind left, yet the mandatory fields of the three
        // kinds go unreported; the one finding is put on the Steuernummer of the
        // Dauerfristverlaengerung.
        EXPECT_EQ(befunde(anmeldung), std::vector{befund});
    }
}

TEST_F(Regeln, ATaxNeedsItsBaseAndTheFindingIsOnTheBase) {
    // Base first, then tax. Kz35 and Kz36 are not listed because the valid filing already has
    // both, so adding one would not break the pair.
    const std::pair<std::string, const char*> paare[] = {
        {"Kz46", "Kz47"}, {"Kz52", "Kz53"}, {"Kz73", "Kz74"}, {"Kz76", "Kz80"},
        {"Kz78", "Kz79"}, {"Kz84", "Kz85"}, {"Kz94", "Kz96"}, {"Kz95", "Kz98"},
    };
    for (const auto& [basis, steuer] : paare) {
        // Zero counts as a value: a tax of "0.00" alone triggers the rule, and a base of "0"
        // satisfies it. The base is written without decimals, since the format check rejects them
        // there, as it does for Kz46 with "1.50" in the next test.
        const Texte ohneBasis = kurz(va.mit(steuer, "0.00"));
        // Ends the test on any other count, because ohneBasis[0] needs an element.
        ASSERT_EQ(ohneBasis.size(), 1U) << steuer;
        EXPECT_TRUE(ohneBasis[0].starts_with(basis)) << ohneBasis[0];
        EXPECT_EQ(kurz(va.mit(basis, "0").mit(steuer, "0.00")), Texte{}) << steuer;
    }
}

TEST_F(Regeln, MistakesCombine) {
    // Gives the second kind its Jahr, Steuernummer and Kz09, so that just the rule against mixing
    // kinds fires. Leaving them out would bring further findings, as in the case with three kinds,
    // where Kz38 alone adds Steuernummer, Kz09 and Jahr.
    const Anmeldung zweiArten = va.mit("Dauerfristverlaengerung/Jahr", "2015")
                                    .mit("Dauerfristverlaengerung/Steuernummer", support::kSteuernummer)
                                    .mit("Dauerfristverlaengerung/Kz09", "74931");
    // One field is enough for a kind to count as present: Kz98 alone makes the mandatory rules of
    // the Voranmeldung report five gaps, followed by Kz95 as the missing base. Parties without
    // Kz09 give two findings on it, since an absent value fails the length rule as well as the
    // mandatory one. The year 2016 both differs from the assessment period and puts the filing's
    // period in the future.
    const struct {
        const char* label;
        Anmeldung anmeldung;
        Texte soll;
    } cases[] = {
        {"no value at all",
         Anmeldung(),
         {"Anmeldungssteuern feldUnbekannt", "Erstellungsdatum 110085074", "Name 110085075",
          "Strasse 110085076", "PLZ 110085077", "Ort 110085078", "Steuernummer 110085099"}},
        {"only the last field of a return",
         va.ohne(support::kVoranmeldung).mit("Kz98", "1.00"),
         {"Zeitraum 110085037", "Jahr 110085048", "Steuernummer 110085044", "Kz09 110085045",
          "Kz83 110085064", "Kz95 110085070"}},
        {"two kinds", zweiArten, {"Steuernummer 110085099"}},
        {"three kinds",
         zweiArten.mit("Umsatzsteuersondervorauszahlung/Kz38", "1"),
         {"Steuernummer 110085099", "Steuernummer 110085044", "Kz09 110085045", "Jahr 110085048"}},
        {"parties without Kz09",
         va.ohne("Kz09").mit("Berater/Name", "Huber"),
         {"Kz09 110085046", "Kz09 110085045"}},
        {"next year", va.mit("Jahr", "2016"), {"Jahr 110085047", "Zeitraum 11085134"}},

        // A formal error stands in place of the rules' findings.
        {"faulty mandatory field", va.mit("Kz83", "12"), {"Kz83 zahlOhneDezimalTrenner"}},
        {"faulty half of a pair", va.mit("Kz46", "1.50"), {"Kz46 zahlHatDezimalTrenner"}},
        {"faulty year", va.mit("Jahr", "16").mit("Zeitraum", "12"), {"Jahr datumFormatFalsch"}},
        {"faulty period", va.mit("Zeitraum", "13"), {"Zeitraum stringFalschesMuster"}},
        {"faulty Kz09", va.mit("Kz09", "1234").mit("Berater/Name", "Huber"), {"Kz09 stringFalschesMuster"}},
        {"empty element", va.mit("DatenLieferant/Ort", ""), {"Ort feldLeer"}},
        {"field of another kind", df.mit("Kz83", "1.00"), {"Kz83 feldUnbekannt"}},
    };
    // Several cases with a formal error have a second trigger that must stay silent: "faulty year"
    // has period 12, which otherwise brings the hint on the future, and "faulty Kz09" has a
    // Berater beside it. An empty Ort is reported as feldLeer and not also as missing with
    // 110085078.
    for (const auto& [label, anmeldung, soll] : cases) {
        EXPECT_EQ(kurz(anmeldung), soll) << label;
    }
}

TEST_F(Regeln, HintsFollowTheCalendar) {
    // For the months 01 to 12 and the quarters 41 to 44 of 2015: over (-), running (r) or in the future (F).
    const std::pair<rules::Kalendertag, std::string_view> cases[] = {
        {{31, 12, 2014}, "FFFFFFFFFFFF FFFF"}, {{1, 1, 2015}, "rFFFFFFFFFFF rFFF"},
        {{31, 1, 2015}, "rFFFFFFFFFFF rFFF"},  {{1, 2, 2015}, "-rFFFFFFFFFF rFFF"},
        {{31, 3, 2015}, "--rFFFFFFFFF rFFF"},  {{1, 4, 2015}, "---rFFFFFFFF -rFF"},
        {{31, 5, 2015}, "----rFFFFFFF -rFF"},  {{30, 6, 2015}, "-----rFFFFFF -rFF"},
        {{1, 7, 2015}, "------rFFFFF --rF"},   {{1, 8, 2015}, "-------rFFFF --rF"},
        {{30, 9, 2015}, "--------rFFF --rF"},  {{1, 10, 2015}, "---------rFF ---r"},
        {{30, 11, 2015}, "----------rF ---r"}, {{31, 12, 2015}, "-----------r ---r"},
        {{1, 1, 2016}, "------------ ----"},
    };
    // Keyed by the whole list of findings, so a period with two findings or an unexpected one has
    // no entry; at() then throws and the test fails.
    const std::map<Texte, char> zeichen{
        {{}, '-'}, {{"Zeitraum 11085136"}, 'r'}, {{"Zeitraum 11085134"}, 'F'}};
    // A period runs from its first day through its last: on 30 June 2015 month 06 and quarter 42
    // are still running, and on 1 July both are over while 07 and 43 run.
    for (const auto& [heute, soll] : cases) {
        // Replaces the date set by the constructor. The filing's year stays 2015, so on 31
        // December 2014 all its periods are in the future and on 1 January 2016 all are over.
        modus.aktuellesDatumFuerTest = rules::zuTagesnummer(heute);
        std::string ist;
        for (const char* code : {"01", "02", "03", "04", "05", "06", "07", "08", "09", "10", "11", "12", "41",
                                 "42", "43", "44"}) {
            ist += zeichen.at(kurz(va.mit("Zeitraum", code)));
        }
        // The blank goes in after the twelve months, so 16 characters become 17 and match the
        // layout of the expected text, such as "---rFFFFFFFF -rFF" for 1 April.
        EXPECT_EQ(ist.insert(12, " "), soll) << heute.tag << '.' << heute.monat << '.' << heute.jahr;
    }
}

}  // namespace
}  // namespace alvo_ustva_2015::test

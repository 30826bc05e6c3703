/*
 * Tests what a mapping run makes of groups of source fields under the key ZuordnungEinfuelldaten.
 * A test adds groups to a Belege, giving for each unit its source fields, a repetition kind and
 * targets per variant, together with an evaluation that says which variant applies to which
 * repetitions. Maps of text are turned into maps keyed by identifier pointers, and the answer
 * comes back as one list of texts per group that has entries. An entry such as 4: /B/Betrag[4,1]
 * -> Cent[1,1]=2,50 shows the repetition, the sources, and the targets with their values.
 */
#include "comp/noktrarules/meta/mapping/Belege.h"
#include "comp/noktrarules/values/basic/StringHelper.h"

namespace noktrarules_27_0::vermietung {
namespace {

using enum Konvertierungsart;
using testing::ElementsAre;
using testing::IsEmpty;
using Werte = std::map<std::string, std::string>;

// Gives the target the constant fest whatever conversion is asked for; the expected values show
// that it is written just with KONSTANTE_ZUORDNUNG.
Zielfeldbeschreibung nach(const char* ziele, Konvertierungsart art = NONE, bool fehlerIgnorieren = false) {
    return {ziele, {art, "fest"}, false, fehlerIgnorieren};
}

std::vector<Texte> zuordnungenVon(const Belege& quelle, const Werte& quellwerte,
                                  const Werte& zielwerte = {}) {
    // Owns the identifiers whose raw pointers serve as map keys, so it has to stay alive until the
    // return statement has turned the answer into texts.
    EigeneIdentifier identifier;
    Parameter parameter;
    // Source values come first and target values second, as the key expects them. An empty map is
    // still passed, because the call wants two parameters.
    for (const Werte* werte : {&quellwerte, &zielwerte}) {
        WerteNachZeiger nachZeiger;
        for (const auto& [text, wert] : *werte) {
            nachZeiger[identifier.emplace_back(erzeugeIdentifier(text)).get()] = wert;
        }
        parameter.emplace_back(nachZeiger);
    }
    return verbraucheZuordnungen(quelle.datenart.getWertParams("ZuordnungEinfuelldaten", parameter));
}

class ZuordnungslaufTest : public VermietungTest {
protected:
    std::vector<Texte> ordneAlleZu(const Werte& quellwerte, const Werte& zielwerte = {}) {
        return zuordnungenVon(belege, quellwerte, zielwerte);
    }

    /// The entries of the last group.
    Texte ordneZu(const Werte& quellwerte) {
        const std::vector<Texte> gruppen = ordneAlleZu(quellwerte);
        // The answer has no lists when no group has entries, and back() on an empty vector would
        // be undefined.
        return gruppen.empty() ? Texte() : gruppen.back();
    }

    Belege belege{datenart};
    // Has values for repetitions 2, 4 and 6 only, so an evaluation that lists 1 or 5 meets a gap.
    // They add up to 13.75.
    const Werte betraege{{"/B/Betrag[2,1]", "1.25"}, {"/B/Betrag[4,1]", "2.50"}, {"/B/Betrag[6,1]", "10.00"}};
};

TEST_F(ZuordnungslaufTest, OneEntryFromTheFirstRepetitionThatHasAValue) {
    belege.benutzerEntscheidet = true;
    // The evaluation lists 1, 6 and 2. Repetition 1 has no value, and 2 comes before 6 by its
    // number and not by its place in the list. Cent takes 1.25 as 1,25 while Euro rounds it up to
    // 2.
    belege.neueGruppe(
        {{"/B/Betrag[1,1]", kNurErsteGruppe, {{nach("Cent[1,1]"), nach("Euro[1,1]", AUFRUNDEN)}}}},
        {0, {{0, {1, 6, 2}}}});
    EXPECT_THAT(ordneZu(betraege), ElementsAre("2?: /B/Betrag[2,1] -> Cent[1,1]=1,25 Euro[1,1]=2"));
}

TEST_F(ZuordnungslaufTest, OnlyMappedUnitsThatRepeatDecideWhichRepetitionIsTheFirst) {
    // Name has a value in repetition 1 and Vorname in 3, yet the first repetition is 4: Name is
    // wanted once and does not decide while another unit repeats, Vorname has no target, and
    // Betrag starts at 4. Name is then read from repetition 4, giving Ulm and not Bonn.
    belege.neueGruppe({{"/B/Name[1,1]", kNurErsteGruppe, {{nach("Ort[1,1]")}}},
                       {"/B/Vorname[1,1]", kJedeGruppe, {{}}},
                       {"/B/Betrag[1,1]", kJedeGruppe, {{nach("Cent[1,1]")}}}},
                      {0, {{0, {1, 3, 4}}}});
    EXPECT_THAT(ordneZu({{"/B/Name[1,1]", "Bonn"},
                         {"/B/Vorname[3,1]", "Eva"},
                         {"/B/Name[4,1]", "Ulm"},
                         {"/B/Betrag[4,1]", "2.50"}}),
                ElementsAre("4: /B/Name[4,1] -> Ort[1,1]=Ulm", "4: /B/Betrag[4,1] -> Cent[1,1]=2,50"));
}

TEST_F(ZuordnungslaufTest, OneEntryPerRepetitionWithTheFirstPlaceholderFilled) {
    // The first number of the evaluation, 7, replaces the first -1 of Miete[1,-1,-1], and the
    // second stays. Repetition 5 drops out for want of a value, and the entries come in ascending
    // order although the list says 6, 5, 4.
    belege.neueGruppe({{"/B/Betrag[1,1]", kJedeGruppe, {{nach("Miete[1,-1,-1];Cent[1,1]")}}},
                       {"/B/Name[1,1]", kJedeGruppe, {{}}}},
                      {7, {{0, {6, 5, 4}}}});
    EXPECT_THAT(ordneZu(betraege), ElementsAre("4: /B/Betrag[4,1] -> Miete[1,7,-1] Cent[1,1]=2,50",
                                               "6: /B/Betrag[6,1] -> Miete[1,7,-1] Cent[1,1]=10,00"));
    // Replaces the evaluation of the same group: 8 must now fill the placeholder, so nothing of
    // the first run may be kept.
    belege.auswertungen[0] = {8, {{0, {2}}}};
    EXPECT_THAT(ordneZu(betraege), ElementsAre("2: /B/Betrag[2,1] -> Miete[1,8,-1] Cent[1,1]=1,25"));
}

TEST_F(ZuordnungslaufTest, AUnitThatDoesNotRepeatGoesToTheFirstOrToEveryRepetition) {
    // Variant 0 with Ort applies to repetition 4 and variant 1 with Nr to 2 and 6. The returned
    // reference lets the test change the group between runs; no group is added while it is in use.
    Zuordnungsgruppe& gruppe =
        belege.neueGruppe({{"/B/Name[2,1]", kFestInJederGruppe, {{nach("Ort[1,1]")}, {nach("Nr[1,1]")}}},
                           {"/B/Vorname[1,1]", kJedeGruppe, {{nach("Text[1]")}, {nach("Text[1]")}}}},
                          {0, {{0, {4}}, {1, {2, 6}}}});
    const Werte werte{{"/B/Name[2,1]", "Ulm"}, {"/B/Vorname[4,1]", "a"}, {"/B/Vorname[6,1]", "null"}};
    // Drops the entries of Vorname, so that the expectations show just the unit that does not
    // repeat. Its source stays Name[2,1] in whichever repetition it lands.
    const auto mitName = [&] {
        Texte texte = ordneZu(werte);
        std::erase_if(texte, [](const std::string& text) { return text.find("Vorname") != text.npos; });
        return texte;
    };
    // Repetition 2 is the first and gets the value. Repetition 4, where Vorname is a, gets an
    // entry without a value, and 6, where Vorname is null, gets none.
    EXPECT_THAT(mitName(), ElementsAre("2: /B/Name[2,1] -> Nr[1,1]=Ulm", "4: /B/Name[2,1] -> Ort[1,1]="));

    gruppe.wertFuerJedeGruppe = true;
    EXPECT_THAT(mitName(), ElementsAre("2: /B/Name[2,1] -> Nr[1,1]=Ulm", "4: /B/Name[2,1] -> Ort[1,1]=Ulm",
                                       "6: /B/Name[2,1] -> Nr[1,1]=Ulm"));

    // The flag wertFuerJedeGruppe is still set, but this repetition kind confines the unit to the
    // first repetition.
    gruppe.wiederholungsarten[0] = kFestInErsterGruppe;
    EXPECT_THAT(mitName(), ElementsAre("2: /B/Name[2,1] -> Nr[1,1]=Ulm"));
}

TEST_F(ZuordnungslaufTest, SumsBeforeItRounds) {
    // 1.75 and 2.50 make 4.25, which is cut to 4; rounding each amount first would give 1 and 2,
    // so 3. The trailing 1 moves the repetition to the second index, which is why the values sit
    // at [1,3] and [1,5].
    belege.neueGruppe({{"/B/Betrag[1,1]", kSummeAllerGruppen, {{nach("Euro[1,1]", ABRUNDEN)}}, 1}},
                      {0, {{0, {3, 5}}}});
    EXPECT_THAT(ordneZu({{"/B/Betrag[1,3]", "1.75"}, {"/B/Betrag[1,5]", "2.50"}}),
                ElementsAre("3: /B/Betrag[1,3] /B/Betrag[1,5] -> Euro[1,1]=4"));
}

TEST_F(ZuordnungslaufTest, MergesTheSumsOfAllVariantsPerTarget) {
    belege.benutzerEntscheidet = true;
    // Variant 0 sums repetitions 4 and 6 to 12.50 and variant 1 has 1.25 from repetition 2; they
    // share a target and become one entry of 13,75 under the lowest repetition. The two units read
    // the same field but have different targets, so they stay apart.
    belege.neueGruppe(
        {{"/B/Betrag[1,1]", kSummeAllerGruppen, {{nach("Miete[1,1,1]")}, {nach("Miete[1,1,1]")}}},
         {"/B/Betrag[1,1]", kSummeAllerGruppen, {{nach("Cent[1,1]")}, {nach("Cent[1,1]")}}}},
        {0, {{0, {4, 6}}, {1, {2}}}});
    EXPECT_THAT(ordneZu(betraege),
                ElementsAre("2: /B/Betrag[2,1] /B/Betrag[4,1] /B/Betrag[6,1] -> Miete[1,1,1]=13,75",
                            "2: /B/Betrag[2,1] /B/Betrag[4,1] /B/Betrag[6,1] -> Cent[1,1]=13,75"));
    // The two amounts fall into different variants and add up to 10000.00, so it is the merged sum
    // that breaks the limit of Cent and has to be checked as well.
    EXPECT_EQ(thrownBy([&] {
                  ordneZu({{"/B/Betrag[2,1]", "9999.00"}, {"/B/Betrag[4,1]", "1.00"}});
              }),
              "Der Wert '10000,00' ist für das Feld '/Kopf/Cent' nicht gültig."_l9);
}

TEST_F(ZuordnungslaufTest, SumsWithoutAnyValueMergeToNone) {
    // Static, because the constexpr field table below stores its address.
    static constexpr FormatParameterZahl kStueck{.nullErlaubt = false};
    static constexpr MetaContainerBeschreibung kLager[] = {{"/Lager", 1}, {}};
    static constexpr MetaFeldBeschreibung kLagerFelder[] = {
        feld(0, "Ort", "/Lager/Ort"),
        feld(1, "Nr", "/Lager/Nr"),
        feld(2, "Stueck", "/Lager/Stueck", kFormatZahl, &kStueck),
        {}};
    static constexpr const MetaFeldBeschreibung* kLagerTabellen[] = {kLagerFelder, nullptr};
    const MetaDatenartVZApp lager(&kDatenart, kLagerTabellen, nullptr, kLager);

    // A sum of nothing must stay empty and not turn into 0, whether or not the target would accept
    // a 0.
    const struct {
        const char* label;
        const IMetaDatenartVZApp& ziel;
        const char* summe;
    } faelle[] = {
        {"a target that takes 0", datenart, "Cent[1,1]"},
        {"a target that refuses 0", lager, "Stueck[1,1]"},
    };
    for (const auto& fall : faelle) {
        // The target is fixed when a Belege is built, so each case needs its own.
        Belege quelle(fall.ziel);
        quelle.neueGruppe({{"/B/Name[1,1]", kJedeGruppe, {{nach("Ort[1,1]")}, {nach("Nr[1,1]")}}},
                           {"/B/Betrag[1,1]", kSummeAllerGruppen, {{nach(fall.summe)}, {nach(fall.summe)}}}},
                          {0, {{0, {2}}, {1, {4}}}});
        EXPECT_THAT(
            zuordnungenVon(quelle, {{"/B/Name[2,1]", "Ulm"}, {"/B/Name[4,1]", "Bonn"}}),
            ElementsAre(ElementsAre("2: /B/Name[2,1] -> Ort[1,1]=Ulm",
                                    alvo::concat("2: /B/Betrag[2,1] /B/Betrag[4,1] -> ", fall.summe, '='),
                                    "4: /B/Name[4,1] -> Nr[1,1]=Bonn")))
            << fall.label;
    }
}

TEST_F(ZuordnungslaufTest, MergingLeavesOtherSourcesAndSumsWithSeveralTargetsAlone) {
    const Zielfeldbeschreibung cent = nach("Cent[1,1]");
    // Variants 0 and 2 fill Cent alone and merge: 1.25 and 10.00 make 11,25. Variant 1 also fills
    // Euro, so it keeps its own entry with 2,50 and, rounded, 3, although it shares the target
    // Cent.
    belege.neueGruppe(
        {{"/B/Name[1,1]", kJedeGruppe, {{}, {}, {nach("Ort[1,1]")}}},
         {"/B/Betrag[1,1]", kSummeAllerGruppen, {{cent}, {cent, nach("Euro[1,1]", RUNDEN)}, {cent}}}},
        {0, {{0, {2}}, {1, {4}}, {2, {6}}}});
    Werte werte = betraege;
    werte["/B/Name[6,1]"] = "Ulm";
    EXPECT_THAT(ordneZu(werte), ElementsAre("2: /B/Betrag[2,1] /B/Betrag[6,1] -> Cent[1,1]=11,25",
                                            "4: /B/Betrag[4,1] -> Cent[1,1]=2,50 Euro[1,1]=3",
                                            "6: /B/Name[6,1] -> Ort[1,1]=Ulm"));
}

TEST_F(ZuordnungslaufTest, JoinsTheFieldsOfAUnitAndCutsThemToTheTarget) {
    // The fields are joined with one blank and cut to 10 characters, here five, the blank and
    // four. The text null counts as no value and leaves no blank behind, and repetition 3, which
    // has nothing else, gives no entry.
    belege.neueGruppe({{"/B/Vorname[1,1];/B/Name[1,1]", kJedeGruppe, {{nach("Ort[1,1]")}}}},
                      {0, {{0, {1, 2, 3}}}});
    EXPECT_THAT(ordneZu({{"/B/Vorname[1,1]", "Erika"},
                         {"/B/Name[1,1]", "Mustermann"},
                         {"/B/Vorname[2,1]", "null"},
                         {"/B/Name[2,1]", "Meier"},
                         {"/B/Name[3,1]", "null"}}),
                ElementsAre("1: /B/Vorname[1,1] /B/Name[1,1] -> Ort[1,1]=Erika Must",
                            "2: /B/Vorname[2,1] /B/Name[2,1] -> Ort[1,1]=Meier"));
}

TEST_F(ZuordnungslaufTest, PassesConstantAndFlagOnAndIgnoresFailuresWhenAsked) {
    // 1,25 does not fit Euro without rounding; as failures are ignored there, that target stays
    // empty and the run goes on. In the description of Cent the third field is set, and the amount
    // with its sign changed arrives as 0,00.
    belege.neueGruppe({{"/B/Betrag[1,1]",
                        kJedeGruppe,
                        {{nach("Euro[1,1]", NONE, true),
                          nach("Ort[1,1]", KONSTANTE_ZUORDNUNG),
                          {"Cent[1,1]", {VORZEICHEN_WECHSEL}, true, false}}}}},
                      {0, {{0, {2}}}});
    EXPECT_THAT(ordneZu(betraege),
                ElementsAre("2: /B/Betrag[2,1] -> Euro[1,1]= Ort[1,1]=fest Cent[1,1]=0,00"));
}

TEST_F(ZuordnungslaufTest, AnswersOneListPerGroupThatHasEntries) {
    const Belege::Einheit betrag{"/B/Betrag[1,1]", kJedeGruppe, {{nach("Cent[1,1]")}}};
    // Four groups give two lists: the second has an empty evaluation, and the third points to
    // repetition 5, which has no value. The lists follow the order of the groups, so repetition 4
    // precedes 2.
    belege.neueGruppe({betrag}, {0, {{0, {4}}}});
    belege.neueGruppe({betrag}, {});
    belege.neueGruppe({betrag}, {0, {{0, {5}}}});
    belege.neueGruppe({betrag}, {0, {{0, {2}}}});
    EXPECT_THAT(ordneAlleZu(betraege, {{"/Kopf/Name[1,1]", "Ziel"}}),
                ElementsAre(ElementsAre("4: /B/Betrag[4,1] -> Cent[1,1]=2,50"),
                            ElementsAre("2: /B/Betrag[2,1] -> Cent[1,1]=1,25")));
    EXPECT_EQ(belege.letzteZielwerte.at(id("/Kopf/Name", {1, 1})), "Ziel");
    // A value that no group reads gives no list at all, not an empty one per group.
    EXPECT_THAT(ordneAlleZu({{"/B/Name[1,1]", "ungelesen"}}), IsEmpty());
}

// The sanitizers see entries of the first group that are left behind.
TEST_F(ZuordnungslaufTest, AFailureInALaterGroupReachesTheCaller) {
    belege.neueGruppe({{"/B/Betrag[1,1]", kJedeGruppe, {{nach("Cent[1,1]")}}}}, {0, {{0, {2}}}});
    Zuordnungsgruppe& gruppe =
        belege.neueGruppe({{"/B/Betrag[1,1]", kJedeGruppe, {{nach("Euro[1,1]")}}}}, {0, {{0, {2}}}});
    const auto fehler = [&] { return thrownBy([&] { ordneZu(betraege); }); };
    EXPECT_EQ(fehler(), "Der Wert '1,25' ist für das Zielfeld '/Kopf/Euro' nicht gültig."_l9);
    // The breakages pile up and the newest is reported, so the checks run in the reverse order of
    // this test: missing variant, index position, repetition kind, and last the conversion of the
    // value.
    gruppe.wiederholungsarten[0] = 9;
    EXPECT_EQ(fehler(), "Unbekannte Wiederholungsart 9");
    // Positions count from zero, so two indices have the positions 0 and 1.
    gruppe.indexPositionen[0] = 2;
    EXPECT_EQ(fehler(), "Eine Indexliste mit 2 Stellen hat keine Position 2.");
    belege.auswertungen[1] = {0, {{1, {2}}}};
    EXPECT_EQ(fehler(), "Fehlerhafte Metadaten: Zuordnungsgruppe 1: Eine Variante fehlt.");
}

TEST_F(ZuordnungslaufTest, ChecksTheValuesFirst) {
    // No group exists in this test, so the errors come from the check of the values and not from a
    // mapping.
    const auto fehler = [&](const Werte& quelle, const Werte& ziel) {
        return thrownBy([&] { ordneAlleZu(quelle, ziel); });
    };
    EXPECT_EQ(fehler({{"/B/Name[1,1]", "\t \r\n"}}, {}),
              "Für das Feld /B/Name wurde ein ungültiger Wert übergeben. "
              "Der Leerstring und nur aus Leerzeichen bestehende Werte sind nicht erlaubt."_l9);
    // This path belongs to the target and is therefore unknown among the source values.
    EXPECT_EQ(fehler({{"/Kopf/Name[1,1]", "a"}}, {}), "Feld /Kopf/Name unbekannt.");
    EXPECT_EQ(fehler({}, {{"/Haus/Wohnung/Name[1,1]", "a"}}),
              "Anzahl der Indizes für Feld /Haus/Wohnung/Name muss 3 sein."_l9);
    EXPECT_EQ(fehler({{"/B/Betrag[1,1]", "1,25"}}, {}),
              "Der Wert '1,25' ist für das Feld '/B/Betrag' nicht gültig."_l9);
}

TEST_F(ZuordnungslaufTest, SumsAreWrittenInTheFormatOfTheField) {
    // The texts null and empty are skipped: 1.5 less 0.2 is 1.3, padded to two decimals.
    EXPECT_EQ(summiereWerte(*suche("Cent"), {"1,5", "null", "", "-0,2"}), "1,30");
    // Further decimals are kept up to the fourth, so 1.12345 is rounded to 1,1235.
    EXPECT_EQ(summiereWerte(*suche("Cent"), {"0,12345", "1"}), "1,1235");
    EXPECT_EQ(summiereWerte(*suche("Euro"), {"99,5", "0,5"}), "100");
    // Each number fits a signed 64-bit integer but their sum does not; it must throw and not wrap
    // around.
    EXPECT_THROW(summiereWerte(*suche("Euro"), {"9000000000000000000", "9000000000000000000"}),
                 std::runtime_error);
    // Zeros of a whole number are not decimals and must survive.
    EXPECT_EQ(entferneNachkommaNullen("100", 0), "100");
}

}  // namespace
}  // namespace noktrarules_27_0::vermietung

/*
 * Checks that fields are filled in: some in every payload, some only when their kind of filing is
 * present, and some only together with a partner. Each check method picks a builder and supplies
 * the rule name, the field, the number and, except for pairs, the message. The Regel is built on
 * the first call and kept in a static, so later calls only run it against the Controller. A
 * finding arises when the condition of the rule does not hold.
 */
#include "comp/base/Concat.h"
#include "plugins/ustva/ruleset/Feldkatalog.h"
#include "plugins/ustva/ruleset/R_alvo_ustva_2015.h"

namespace alvo_ustva_2015 {

using namespace noktrarules_27_0;

namespace {

// Callers compare messages, so the small "sie" and the missing blank stay.
constexpr char kFeldFehlt[] = "Bitte machen Sie Angaben im Feld '$Feld$'.";
// Used for the name and address fields of the data supplier.
constexpr char kLieferantFehlt[] = "Bitte machen sie Angaben im Feld '$Feld$'.";
// Used for Steuernummer_0 and Steuernummer_1, whereas Steuernummer_2 takes kFeldFehlt.
constexpr char kSteuernummerFehlt[] = "Bitte machen Sie Angaben im Feld'$Feld$'.";
// Has no placeholder, so the text is the same for all three kinds of filing.
constexpr char kKz09Fehlt[] = "Die Kennziffer 09 ist Pflichtfeld.";

/// A field that every payload needs.
Regel immerPflicht(const char* name, const char* feld, const char* nummer, const char* meldung) {
    const FeldListe pflichtfeld = referenz(feld);
    // Captures by value, because the rule lives on in a static after this builder has returned.
    const auto bedingung = [=](const Controller& ctx, const Zeile& zeile) {
        // There is no way out for an empty container, so even a payload without any of these
        // values gets the finding.
        return gilt(ctx.wertVorhanden(zeile, pflichtfeld));
    };
    return Regel({containerVon(feld), name, feld, nummer, meldung}, bedingung);
}

/// A field that its kind of filing needs, if that kind is filed at all.
Regel pflicht(const char* name, const char* feld, const char* nummer, const char* meldung) {
    // The list holds one field, so the condition asks for just that one.
    const FeldListe pflichtfeld = referenz(feld);
    // The container of the field stands for its kind of filing, so a new rule needs no extra
    // argument for it. A field name that the catalogue lacks makes containerVon throw on the first
    // call of the check method.
    const FeldListe steuerfall = feldliste({containerVon(feld)});
    const auto bedingung = [=](const Controller& ctx, const Zeile& zeile) {
        // With only an advance return filed, the containers of the other two kinds are empty and
        // their rules pass. Once a container holds any value, say Kz09_2 without Jahr_2, both
        // parts fail for the missing year and the finding is raised.
        return gilt(ctx.wertVorhanden(zeile, pflichtfeld)) || gilt(ctx.keinWertVorhanden(zeile, steuerfall));
    };
    return Regel({containerVon(feld), name, feld, nummer, meldung}, bedingung);
}

/// A tax base and its tax. The finding is on the base, whichever of the two is missing.
Regel gemeinsam(const char* name, const char* basis, const char* steuer, const char* nummer) {
    // Both references go into one comma-separated list, so the condition can judge the two fields
    // as a pair.
    const FeldListe paar = alvo::concat(referenz(basis), ',', referenz(steuer));
    const FeldListe steuerfall = feldliste({kVoranmeldung});
    // $Feld$ stands for the field of the finding, which is the base. The tax needs a placeholder
    // of its own, built from its reference between two dollar signs.
    const std::string meldung =
        alvo::concat("Die Felder '$Feld$' und '$", referenz(steuer), "$' sind gemeinsam einzugeben.");
    const auto bedingung = [=](const Controller& ctx, const Zeile& zeile) {
        // Kz35 without Kz36 gives a finding on Kz35, and so does Kz36 without Kz35. The second
        // part lets a return pass that has no advance return at all.
        return gilt(ctx.gemeinsamAngegeben(zeile, paar)) || gilt(ctx.keinWertVorhanden(zeile, steuerfall));
    };
    // The container is fixed, so this builder suits only pairs that belong to the advance return.
    return Regel({kVoranmeldung, name, basis, nummer, meldung}, bedingung);
}

}  // namespace

// One of the five fields that are also listed as required in the meta data; a change to one list
// concerns the other as well.
void R_alvo_ustva_2015::pruefeErstellungsdatum_Pflichtfeld(Controller& ctx, const Zeile&) {
    static const Regel regel = immerPflicht("Erstellungsdatum_Pflichtfeld", "Erstellungsdatum", "110085074",
                                            "Das Erstellungsdatum ist ein Pflichtfeld.");
    regel.pruefe(ctx);
}

void R_alvo_ustva_2015::pruefeName_Pflichtfeld(Controller& ctx, const Zeile&) {
    static const Regel regel = immerPflicht("Name_Pflichtfeld", "Name_0", "110085075", kLieferantFehlt);
    regel.pruefe(ctx);
}

void R_alvo_ustva_2015::pruefeStrasse_Pflichtfeld(Controller& ctx, const Zeile&) {
    static const Regel regel = immerPflicht("Strasse_Pflichtfeld", "Strasse", "110085076", kLieferantFehlt);
    regel.pruefe(ctx);
}

void R_alvo_ustva_2015::pruefePLZ_Pflichtfeld(Controller& ctx, const Zeile&) {
    static const Regel regel = immerPflicht("PLZ_Pflichtfeld", "PLZ_0", "110085077", kLieferantFehlt);
    regel.pruefe(ctx);
}

void R_alvo_ustva_2015::pruefeOrt_Pflichtfeld(Controller& ctx, const Zeile&) {
    static const Regel regel = immerPflicht("Ort_Pflichtfeld", "Ort_0", "110085078", kLieferantFehlt);
    regel.pruefe(ctx);
}

// Only asks for the year. Whether it fits the assessment period is the concern of
// pruefeUStVA_Jahr_gleich_VZ, which lets an empty year pass.
void R_alvo_ustva_2015::pruefeUStVA_Jahr_Pflichtfeld(Controller& ctx, const Zeile&) {
    static const Regel regel = pflicht("UStVA_Jahr_Pflichtfeld", "Jahr_2", "110085048", kFeldFehlt);
    regel.pruefe(ctx);
}

void R_alvo_ustva_2015::pruefeUStVA_Zeitraum_Pflichtfeld(Controller& ctx, const Zeile&) {
    static const Regel regel = pflicht("UStVA_Zeitraum_Pflichtfeld", "Zeitraum", "110085037",
                                       "Bitte machen Sie Angaben zum Anmeldungszeitraum.");
    regel.pruefe(ctx);
}

void R_alvo_ustva_2015::pruefeUStVA_Steuernummer_Pflichtfeld(Controller& ctx, const Zeile&) {
    static const Regel regel =
        pflicht("UStVA_Steuernummer_Pflichtfeld", "Steuernummer_2", "110085044", kFeldFehlt);
    regel.pruefe(ctx);
}

// Asks for a value only; its length is checked by pruefeUStVA_Laenge_Kz09 when parties are given.
void R_alvo_ustva_2015::pruefeUStVA_Kz09_Pflichtfeld(Controller& ctx, const Zeile&) {
    static const Regel regel = pflicht("UStVA_Kz09_Pflichtfeld", "Kz09_2", "110085045", kKz09Fehlt);
    regel.pruefe(ctx);
}

void R_alvo_ustva_2015::pruefeUStVA_Kz83_Gesamtsaldo_Pflichtfeld(Controller& ctx, const Zeile&) {
    static const Regel regel = pflicht("UStVA_Kz83_Gesamtsaldo_Pflichtfeld", "Kz83", "110085064", kFeldFehlt);
    regel.pruefe(ctx);
}

// The number 110085048 is shared with the year rules of the other two kinds, so it does not
// identify a rule without its name or field. The same goes for the numbers of the tax number and
// Kz09 rules.
void R_alvo_ustva_2015::pruefeDf_Jahr_Pflichtfeld(Controller& ctx, const Zeile&) {
    static const Regel regel = pflicht("Df_Jahr_Pflichtfeld", "Jahr_0", "110085048", kFeldFehlt);
    regel.pruefe(ctx);
}

// The suffix exists only in the method name. The rule name is the same as in
// pruefeSteuernummer_Pflichtfeld_1, and so are number and message; only the field tells the two
// apart.
void R_alvo_ustva_2015::pruefeSteuernummer_Pflichtfeld_0(Controller& ctx, const Zeile&) {
    static const Regel regel =
        pflicht("Steuernummer_Pflichtfeld", "Steuernummer_0", "110085044", kSteuernummerFehlt);
    regel.pruefe(ctx);
}

void R_alvo_ustva_2015::pruefeDf_Kz09_Pflichtfeld(Controller& ctx, const Zeile&) {
    static const Regel regel = pflicht("Df_Kz09_Pflichtfeld", "Kz09_0", "110085045", kKz09Fehlt);
    regel.pruefe(ctx);
}

void R_alvo_ustva_2015::pruefeSvz_Jahr_Pflichtfeld(Controller& ctx, const Zeile&) {
    static const Regel regel = pflicht("Svz_Jahr_Pflichtfeld", "Jahr_1", "110085048", kFeldFehlt);
    regel.pruefe(ctx);
}

void R_alvo_ustva_2015::pruefeSteuernummer_Pflichtfeld_1(Controller& ctx, const Zeile&) {
    static const Regel regel =
        pflicht("Steuernummer_Pflichtfeld", "Steuernummer_1", "110085044", kSteuernummerFehlt);
    regel.pruefe(ctx);
}

void R_alvo_ustva_2015::pruefeSvz_Kz09_Pflichtfeld(Controller& ctx, const Zeile&) {
    static const Regel regel = pflicht("Svz_Kz09_Pflichtfeld", "Kz09_1", "110085045", kKz09Fehlt);
    regel.pruefe(ctx);
}

// The message asks for an explicit zero where there is no amount, so leaving the field empty is no
// substitute for 0.
void R_alvo_ustva_2015::pruefeSvz_Kz38_Pflichtfeld(Controller& ctx, const Zeile&) {
    static const Regel regel = pflicht("Svz_Kz38_Pflichtfeld", "Kz38", "110085143",
                                       "Bitte machen Sie Angaben im Feld '$Feld$' (gegebenenfalls 0,-).");
    regel.pruefe(ctx);
}

// The first field of a pair is the base and carries the finding, so swapping the two would move
// the finding and change the message.
void R_alvo_ustva_2015::pruefeUStVA_Kz35_36_Gemeinsam(Controller& ctx, const Zeile&) {
    static const Regel regel = gemeinsam("UStVA_Kz35_36_Gemeinsam", "Kz35", "Kz36", "110085065");
    regel.pruefe(ctx);
}

void R_alvo_ustva_2015::pruefeUStVA_Kz46_47_Gemeinsam(Controller& ctx, const Zeile&) {
    static const Regel regel = gemeinsam("UStVA_Kz46_47_Gemeinsam", "Kz46", "Kz47", "110085066");
    regel.pruefe(ctx);
}

void R_alvo_ustva_2015::pruefeUStVA_Kz52_53_Gemeinsam(Controller& ctx, const Zeile&) {
    static const Regel regel = gemeinsam("UStVA_Kz52_53_Gemeinsam", "Kz52", "Kz53", "110085067");
    regel.pruefe(ctx);
}

void R_alvo_ustva_2015::pruefeUStVA_Kz73_74_Gemeinsam(Controller& ctx, const Zeile&) {
    static const Regel regel = gemeinsam("UStVA_Kz73_74_Gemeinsam", "Kz73", "Kz74", "110085068");
    regel.pruefe(ctx);
}

// The partner is Kz80, not a neighbouring number; the pairs cannot be derived by counting up.
void R_alvo_ustva_2015::pruefeUStVA_Kz76_80_Gemeinsam(Controller& ctx, const Zeile&) {
    static const Regel regel = gemeinsam("UStVA_Kz76_80_Gemeinsam", "Kz76", "Kz80", "110085069");
    regel.pruefe(ctx);
}

void R_alvo_ustva_2015::pruefeUStVA_Kz78_79_Gemeinsam(Controller& ctx, const Zeile&) {
    static const Regel regel = gemeinsam("UStVA_Kz78_79_Gemeinsam", "Kz78", "Kz79", "110085073");
    regel.pruefe(ctx);
}

// The message numbers do not rise with the field numbers: this pair has 110085072, while Kz95 and
// Kz98 have 110085070.
void R_alvo_ustva_2015::pruefeUStVA_Kz84_85_Gemeinsam(Controller& ctx, const Zeile&) {
    static const Regel regel = gemeinsam("UStVA_Kz84_85_Gemeinsam", "Kz84", "Kz85", "110085072");
    regel.pruefe(ctx);
}

// Kz95 lies between these two but belongs to the next pair, with Kz98.
void R_alvo_ustva_2015::pruefeUStVA_Kz94_96_Gemeinsam(Controller& ctx, const Zeile&) {
    static const Regel regel = gemeinsam("UStVA_Kz94_96_Gemeinsam", "Kz94", "Kz96", "110085071");
    regel.pruefe(ctx);
}

void R_alvo_ustva_2015::pruefeUStVA_Kz95_98_Gemeinsam(Controller& ctx, const Zeile&) {
    static const Regel regel = gemeinsam("UStVA_Kz95_98_Gemeinsam", "Kz95", "Kz98", "110085070");
    regel.pruefe(ctx);
}

}  // namespace alvo_ustva_2015

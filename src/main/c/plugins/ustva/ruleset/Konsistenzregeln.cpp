/*
 * Checks that set parts of the return against each other: the year against the assessment period,
 * the length of Kz09 when parties are given, and the number of kinds of filing. A check method
 * builds its Regel from one of the builders on the first call, keeps it in a static, and from then
 * on only hands it the Controller. The condition describes the valid state, so a finding arises
 * when it does not hold.
 */
#include "comp/base/Latin9.h"
#include "plugins/ustva/ruleset/Feldkatalog.h"
#include "plugins/ustva/ruleset/R_alvo_ustva_2015.h"

namespace alvo_ustva_2015 {

using namespace noktrarules_27_0;

namespace {

constexpr char kFalschesJahr[] = "Das Jahr muss dem Veranlagungszeitraum entsprechen.";

Regel jahrGleichVz(const char* name, const char* feld, const char* nummer) {
    const std::string jahr = referenz(feld);
    const FeldListe steuerfall = feldliste({containerVon(feld)});
    // Captures by value, because the rule ends up in a static of the check method and outlives
    // these locals.
    const auto bedingung = [=](const Controller& ctx, const Zeile& zeile) {
        // An empty year passes here; that it is missing is left to the mandatory field rules. With
        // an assessment period of 2015, a year of 2014 fails all three parts and gives the
        // finding.
        return gilt(ctx.istEinFeldLeer(zeile, jahr)) ||
               gilt(ctx.vergleiche(kGleich, ctx.getDatum(ctx.erzeugeIdentifier(zeile, jahr)),
                                   ctx.getVeranlagungszeitraum())) ||
               gilt(ctx.keinWertVorhanden(zeile, steuerfall));
    };
    return Regel({containerVon(feld), name, feld, nummer, kFalschesJahr}, bedingung);
}

/// Kz09 may carry details of the adviser and the client, but not when the parties have fields of their own.
/// The three messages differ in small ways, and callers compare messages.
Regel nurHerstellerId(const char* name, const char* feld, const char* meldung) {
    // Static, so the lambda can use it without a capture.
    static constexpr QIMRationalNumber kLaengeDerHerstellerId(5);
    const std::string kz09 = referenz(feld);
    const FeldListe beteiligte = feldliste({kBerater, kMandant, kUnternehmer});
    const FeldListe steuerfall = feldliste({containerVon(feld)});
    const auto bedingung = [=](const Controller& ctx, const Zeile& zeile) {
        // Kz09 is unrestricted while the adviser, the client and the entrepreneur are all empty.
        // Once one of them holds a value, a Kz09 of five characters passes and one of six gives
        // the finding.
        return gilt(ctx.keinWertVorhanden(zeile, beteiligte)) ||
               gilt(ctx.vergleiche(kGleich, ctx.laenge(ctx.erzeugeIdentifier(zeile, kz09)),
                                   kLaengeDerHerstellerId)) ||
               gilt(ctx.keinWertVorhanden(zeile, steuerfall));
    };
    // The container is Steuerfall and not that of the field, as it encloses both the parties and
    // the kinds of filing that the condition reads.
    return Regel({kSteuerfall, name, feld, "110085046", meldung}, bedingung);
}

/// The finding is on `feld`, whichever kinds of filing are given or missing.
Regel genauEinSteuerfall(const char* name, const char* feld, const char* nummer, const char* meldung) {
    const std::string steuerfaelle = gruppenliste({kVoranmeldung, kDauerfrist, kSondervorauszahlung});
    const auto bedingung = [=](const Controller& ctx, const Zeile& zeile) {
        // No kind of filing counts 0 and two kinds count 2. Both miss the 1, so a return with none
        // gets the same finding as one with several.
        return gilt(ctx.vergleiche(kGleich, ctx.anzahlWerte(zeile, steuerfaelle), QIMRationalNumber(1)));
    };
    return Regel({kSteuerfall, name, feld, nummer, meldung}, bedingung);
}

}  // namespace

// The row parameter stays unnamed in these methods, since the condition receives its row through
// the Regel.
void R_alvo_ustva_2015::pruefeUStVA_Jahr_gleich_VZ(Controller& ctx, const Zeile&) {
    static const Regel regel = jahrGleichVz("UStVA_Jahr_gleich_VZ", "Jahr_2", "110085047");
    regel.pruefe(ctx);
}

void R_alvo_ustva_2015::pruefeDf_Jahr_gleich_VZ(Controller& ctx, const Zeile&) {
    static const Regel regel = jahrGleichVz("Df_Jahr_gleich_VZ", "Jahr_0", "110085130");
    regel.pruefe(ctx);
}

// The suffixes do not follow the order of the methods: UStVA uses _2, Df _0 and Svz _1, here and
// in the mandatory field rules.
void R_alvo_ustva_2015::pruefeSvz_Jahr_gleich_VZ(Controller& ctx, const Zeile&) {
    static const Regel regel = jahrGleichVz("Svz_Jahr_gleich_VZ", "Jahr_1", "110085131");
    regel.pruefe(ctx);
}

void R_alvo_ustva_2015::pruefeUStVA_Laenge_Kz09(Controller& ctx, const Zeile&) {
    static const Regel regel = nurHerstellerId(
        "UStVA_Laenge_Kz09", "Kz09_2",
        "Wenn Angaben zu den Bereichen Unternehmer, Berater, Mandanten gemacht wurden, darf das "
        "Feld '$Feld$'  ausschließlich die 5stellige HerstellerID beinhalten."_l9);
    regel.pruefe(ctx);
}

void R_alvo_ustva_2015::pruefeDf_Kz09_Laenge(Controller& ctx, const Zeile&) {
    static const Regel regel = nurHerstellerId(
        "Df_Kz09_Laenge", "Kz09_0",
        "Wenn Angaben zu den Bereichen Unternehmer, Berater, Mandanten gemacht wurden, darf das "
        "Feld '$Feld$'  ausschließlich die 5-stellige HerstellerID beinhalten."_l9);
    regel.pruefe(ctx);
}

// Compared with the other two, this message says "Mandant", has a single blank before
// "ausschließlich" and ends without a full stop.
void R_alvo_ustva_2015::pruefeSvz_Kz09_Laenge(Controller& ctx, const Zeile&) {
    static const Regel regel = nurHerstellerId(
        "Svz_Kz09_Laenge", "Kz09_1",
        "Wenn Angaben zu den Bereichen Unternehmer, Berater, Mandant gemacht wurden, darf das "
        "Feld '$Feld$' ausschließlich die 5-stellige HerstellerID beinhalten"_l9);
    regel.pruefe(ctx);
}

// A finding needs one field to sit on, so it names Steuernummer_0 even if another kind of filing
// is the surplus one.
void R_alvo_ustva_2015::pruefeUStVA_Df_oder_Svz(Controller& ctx, const Zeile&) {
    static const Regel regel =
        genauEinSteuerfall("UStVA_Df_oder_Svz", "Steuernummer_0", "110085099",
                           "Es darf nur entweder Umsatzsteuervoranmeldung, Dauerfristverlängerung oder "
                           "Umsatzsteuersondervorauszahlung angegeben sein."_l9);
    regel.pruefe(ctx);
}

}  // namespace alvo_ustva_2015

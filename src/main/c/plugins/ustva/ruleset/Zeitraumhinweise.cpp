/*
 * Warns when the period of a return lies in the future or is still running. Both hints share one
 * builder, which reads year and period from the return, adds today's date and hands the three to a
 * predicate. The predicates compare the year first and the month or quarter only within the same
 * year.
 */
#include <algorithm>

#include "comp/base/Latin9.h"
#include "plugins/ustva/ruleset/Feldkatalog.h"
#include "plugins/ustva/ruleset/R_alvo_ustva_2015.h"

namespace alvo_ustva_2015 {

using namespace noktrarules_27_0;

namespace {

// Ties a period code to its number and to the function that gives the matching number for a date:
// code "42" is 2 and is compared with today's quarter, "05" is 5 and is compared with today's
// month.
struct Periode {
    std::string_view code;
    QIMRationalNumber (*einheit)(const QIMDate&);
    std::int32_t nummer;
};

constexpr auto kMonat = &Controller::monat;
constexpr auto kQuartal = &Controller::quartal;

// clang-format off
constexpr Periode kPerioden[] = {
    {"41", kQuartal, 1},   {"01", kMonat, 1},  {"02", kMonat, 2},  {"03", kMonat, 3},
    {"42", kQuartal, 2},   {"04", kMonat, 4},  {"05", kMonat, 5},  {"06", kMonat, 6},
    {"43", kQuartal, 3},   {"07", kMonat, 7},  {"08", kMonat, 8},  {"09", kMonat, 9},
    {"44", kQuartal, 4},   {"10", kMonat, 10}, {"11", kMonat, 11}, {"12", kMonat, 12},
};
// clang-format on

/// The period of a return and the day of its check.
struct Lage {
    // `zeitraumHinweis` fills these by position, so their order matters.
    QIMRationalNumber jahr;
    QIMString zeitraum;
    QIMDate heute;

    bool jahrIst(Vergleichsoperator relation) const {
        return gilt(Controller::vergleiche(relation, jahr, Controller::jahr(heute)));
    }

    /// How the period's number compares with that of today's month or quarter. True for an unknown period.
    bool periodeIst(Vergleichsoperator relation) const {
        // An entry with another code passes through the first comparison, so only the entry of the
        // return's own code can make the result false.
        return std::ranges::all_of(kPerioden, [&](const Periode& periode) {
            return gilt(Controller::vergleiche(kUngleich, zeitraum, periode.code)) ||
                   gilt(Controller::vergleiche(relation, QIMRationalNumber(periode.nummer),
                                               periode.einheit(heute)));
        });
    }
};

// A comparison that cannot be decided holds, so both ask whether the harmless relation fails.

bool liegtInDerZukunft(const Lage& lage) {
    // On a day in May 2015, period "06" of 2015 is in the future because 6 <= 5 fails, while "42"
    // is not because 2 <= 2 holds. Any period of 2016 is, by its year alone.
    return !lage.jahrIst(kKleinerGleich) || (!lage.jahrIst(kUngleich) && !lage.periodeIst(kKleinerGleich));
}

// On the same day "05" and "42" are still running, but "06" is not, so a period does not get both
// hints.
bool laeuftNoch(const Lage& lage) {
    return !lage.jahrIst(kUngleich) && !lage.periodeIst(kUngleich);
}

/// The numbers of the hints have eight digits, unlike those of the errors.
Regel zeitraumHinweis(const char* name, const char* nummer, bool (*trifftZu)(const Lage&),
                      const char* meldung) {
    const FeldListe steuerfall = feldliste({kVoranmeldung});
    const std::string jahr = referenz("Jahr_2");
    const std::string zeitraum = referenz("Zeitraum");
    // Captures copies, because the rule keeps the condition long after this function has returned.
    const auto bedingung = [=](const Controller& ctx, const Zeile& zeile) {
        // The rule counts as satisfied when the return is absent or lacks year or period. These
        // tests come first, so the fields are read only when filled.
        return gilt(ctx.keinWertVorhanden(zeile, steuerfall)) || gilt(ctx.istEinFeldLeer(zeile, jahr)) ||
               gilt(ctx.istEinFeldLeer(zeile, zeitraum)) ||
               !trifftZu({ctx.jahr(ctx.getDatum(ctx.erzeugeIdentifier(zeile, jahr))),
                          ctx.getString(ctx.erzeugeIdentifier(zeile, zeitraum)), ctx.getAktuellesDatum()});
    };
    return Regel({kVoranmeldung, name, "Zeitraum", nummer, meldung, kHinweisRegel}, bedingung);
}

}  // namespace

void R_alvo_ustva_2015::pruefeUStVA_Zeitraum_Zukunft(Controller& ctx, const Zeile&) {
    // Built on the first call and then reused. The current date is fetched inside the condition,
    // so it is not frozen with the rule.
    static const Regel regel = zeitraumHinweis(
        "UStVA_Zeitraum_Zukunft", "11085134", liegtInDerZukunft,
        "Der angegebene Voranmeldungszeitraum liegt in der Zukunft. Die Steuern dürfen jedoch "
        "nicht für die Zukunft angemeldet werden. Bitte prüfen Sie Ihre Eingabe."_l9);
    regel.pruefe(ctx);
}

void R_alvo_ustva_2015::pruefeUStVA_Zeitraum_nicht_beendet(Controller& ctx, const Zeile&) {
    static const Regel regel = zeitraumHinweis(
        "UStVA_Zeitraum_nicht_beendet", "11085136", laeuftNoch,
        "Der angegebene Voranmeldungszeitraum ist noch nicht beendet. Bitte prüfen Sie Ihre Eingabe."_l9);
    regel.pruefe(ctx);
}

}  // namespace alvo_ustva_2015

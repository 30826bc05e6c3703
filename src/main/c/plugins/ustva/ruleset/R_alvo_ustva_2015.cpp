/*
 * Chooses the rules for a full or a partial check, then runs and times them one after another. Two
 * tables hold the rules in running order, and a rule must have an entry in one of them to be
 * reached by either check. A full check walks the tables itself: the global one once, then the row
 * table for each index that may hold values. A partial check builds a checker for the requested
 * rule kind, which calls back into `pruefeRegelnDesFelds` for each field, and that picks from the
 * same tables by kind and field.
 */
#include "plugins/ustva/ruleset/R_alvo_ustva_2015.h"

#include <memory>
#include <span>
#include <stdexcept>

#include "comp/base/Concat.h"
#include "comp/noktrarules/control/mode/ValidierungsModus.h"
#include "plugins/ustva/ruleset/Feldkatalog.h"
#include "plugins/ustva/ruleset/Meta_alvo_ustva_2015.h"
#include "plugins/ustva/ruleset/TVCheck_alvo_ustva_2015.h"

namespace alvo_ustva_2015 {

using namespace noktrarules_27_0;

namespace {

using R = R_alvo_ustva_2015;

// One table entry. The views point at string literals, so the tables can be `constexpr` and own
// nothing.
struct Aufruf {
    std::string_view feld;  ///< A partial check runs a rule for the field that it reports on, and no other.
    std::string_view logName;
    // A member pointer, called on the runner that `laufe` is given, so the tables need no object
    // of their own.
    void (R::*methode)(Controller&, const Zeile&);
    // An entry that leaves this out is an error rule. A hint has to name its kind, or a check for
    // hints alone would pass over it.
    std::int32_t art = kFehlerRegel;
};

// clang-format off
/// These run even for a payload without any value.
constexpr Aufruf kGlobaleRegeln[] = {
    {"Erstellungsdatum", "Erstellungsdatum_Pflichtfeld", &R::pruefeErstellungsdatum_Pflichtfeld},
    {"Name_0",           "Name_Pflichtfeld", &R::pruefeName_Pflichtfeld},
    {"Strasse",          "Strasse_Pflichtfeld", &R::pruefeStrasse_Pflichtfeld},
    {"PLZ_0",            "PLZ_Pflichtfeld", &R::pruefePLZ_Pflichtfeld},
    {"Ort_0",            "Ort_Pflichtfeld", &R::pruefeOrt_Pflichtfeld},
    {"Steuernummer_0",   "UStVA_Df_oder_Svz", &R::pruefeUStVA_Df_oder_Svz},
};

/// These run for each `Anmeldungssteuern` that holds a value.
constexpr Aufruf kZeilenRegeln[] = {
    {"Kz09_2",           "UStVA_Laenge_Kz09", &R::pruefeUStVA_Laenge_Kz09},
    {"Kz09_0",           "Df_Kz09_Laenge", &R::pruefeDf_Kz09_Laenge},
    {"Kz09_1",           "Svz_Kz09_Laenge", &R::pruefeSvz_Kz09_Laenge},
    {"Zeitraum",         "UStVA_Zeitraum_Pflichtfeld", &R::pruefeUStVA_Zeitraum_Pflichtfeld},
    {"Jahr_2",           "UStVA_Jahr_Pflichtfeld", &R::pruefeUStVA_Jahr_Pflichtfeld},
    {"Jahr_2",           "UStVA_Jahr_gleich_VZ", &R::pruefeUStVA_Jahr_gleich_VZ},
    {"Steuernummer_2",   "UStVA_Steuernummer_Pflichtfeld", &R::pruefeUStVA_Steuernummer_Pflichtfeld},
    {"Kz09_2",           "UStVA_Kz09_Pflichtfeld", &R::pruefeUStVA_Kz09_Pflichtfeld},
    {"Kz35",             "UStVA_Kz35_36_Gemeinsam", &R::pruefeUStVA_Kz35_36_Gemeinsam},
    {"Kz46",             "UStVA_Kz46_47_Gemeinsam", &R::pruefeUStVA_Kz46_47_Gemeinsam},
    {"Kz52",             "UStVA_Kz52_53_Gemeinsam", &R::pruefeUStVA_Kz52_53_Gemeinsam},
    {"Kz73",             "UStVA_Kz73_74_Gemeinsam", &R::pruefeUStVA_Kz73_74_Gemeinsam},
    {"Kz76",             "UStVA_Kz76_80_Gemeinsam", &R::pruefeUStVA_Kz76_80_Gemeinsam},
    {"Kz78",             "UStVA_Kz78_79_Gemeinsam", &R::pruefeUStVA_Kz78_79_Gemeinsam},
    {"Kz83",             "UStVA_Kz83_Gesamtsaldo_Pflichtfeld", &R::pruefeUStVA_Kz83_Gesamtsaldo_Pflichtfeld},
    {"Kz84",             "UStVA_Kz84_85_Gemeinsam", &R::pruefeUStVA_Kz84_85_Gemeinsam},
    {"Kz94",             "UStVA_Kz94_96_Gemeinsam", &R::pruefeUStVA_Kz94_96_Gemeinsam},
    {"Kz95",             "UStVA_Kz95_98_Gemeinsam", &R::pruefeUStVA_Kz95_98_Gemeinsam},
    {"Zeitraum",         "UStVA_Zeitraum_Zukunft", &R::pruefeUStVA_Zeitraum_Zukunft, kHinweisRegel},
    {"Zeitraum",         "UStVA_Zeitraum_nicht_beendet", &R::pruefeUStVA_Zeitraum_nicht_beendet,
                         kHinweisRegel},
    {"Steuernummer_0",   "Steuernummer_Pflichtfeld_0", &R::pruefeSteuernummer_Pflichtfeld_0},
    {"Kz09_0",           "Df_Kz09_Pflichtfeld", &R::pruefeDf_Kz09_Pflichtfeld},
    {"Jahr_0",           "Df_Jahr_Pflichtfeld", &R::pruefeDf_Jahr_Pflichtfeld},
    {"Jahr_0",           "Df_Jahr_gleich_VZ", &R::pruefeDf_Jahr_gleich_VZ},
    {"Steuernummer_1",   "Steuernummer_Pflichtfeld_1", &R::pruefeSteuernummer_Pflichtfeld_1},
    {"Kz09_1",           "Svz_Kz09_Pflichtfeld", &R::pruefeSvz_Kz09_Pflichtfeld},
    {"Kz38",             "Svz_Kz38_Pflichtfeld", &R::pruefeSvz_Kz38_Pflichtfeld},
    {"Jahr_1",           "Svz_Jahr_Pflichtfeld", &R::pruefeSvz_Jahr_Pflichtfeld},
    {"Jahr_1",           "Svz_Jahr_gleich_VZ", &R::pruefeSvz_Jahr_gleich_VZ},
};
// clang-format on

/// Runs those of the rules that `waehle` picks, in their order, and times each.
template <typename Auswahl>
void laufe(R& regeln, RuntimeController& controller, std::span<const Aufruf> aufrufe, const Zeile& zeile,
           Auswahl waehle) {
    // The cast to a reference throws `std::bad_cast` for any other controller, before a rule has
    // run.
    auto& ctx = dynamic_cast<Controller&>(controller);
    for (const Aufruf& aufruf : aufrufe) {
        if (waehle(aufruf)) {
            // Taken anew for each rule, so the logged time covers that rule alone.
            const Zeitstempel start = ctx.getZeitstempel();
            (regeln.*aufruf.methode)(ctx, zeile);
            // Only the row's first index is logged. A row without indices counts as 0, because
            // `front` on an empty list is undefined. When a rule throws, this line is not reached
            // and its time is not logged.
            ctx.logDauer(aufruf.logName, zeile.empty() ? 0 : zeile.front(), start);
        }
    }
}

// An enum can hold a number outside its named values, so the range is checked here. Both entry
// points call this before any rule runs, so an unsupported kind leaves no partial result.
Regelart regelartVon(const ValidierungsModus& modus) {
    if (modus.regelart < Regelart::FEHLER || modus.regelart > Regelart::ALLE) {
        throw std::runtime_error(alvo::concat("Regelart ", static_cast<std::int32_t>(modus.regelart),
                                              " wird nicht unterstuetzt."));
    }
    return modus.regelart;
}

// A new checker has a null runner, so it gets `regeln` before it is handed out. It only borrows
// the pointer and must not outlive the runner.
template <typename Checker>
std::unique_ptr<ITeilValidierungChecker> erzeugeChecker(R* regeln) {
    auto checker = std::make_unique<Checker>();
    checker->setRegeln(regeln);
    return checker;
}

// The `default` branch checks both kinds. It relies on `regelartVon` having refused values out of
// range, which would otherwise end up here too.
std::unique_ptr<ITeilValidierungChecker> checkerFuer(Regelart regelart, R* regeln) {
    switch (regelart) {
        case Regelart::FEHLER:
            return erzeugeChecker<TVCheckFehler_alvo_ustva_2015>(regeln);
        case Regelart::HINWEIS:
            return erzeugeChecker<TVCheckHinweis_alvo_ustva_2015>(regeln);
        default:
            return erzeugeChecker<TVCheckAlle_alvo_ustva_2015>(regeln);
    }
}

}  // namespace

void R_alvo_ustva_2015::checkAll(RuntimeController& controller, const ValidierungsModus& modus) {
    const Regelart regelart = regelartVon(modus);
    // Compares with the one mode that excludes the rule: HINWEIS excludes an error rule, FEHLER
    // excludes a hint. With ALLE neither comparison matches, so both kinds run.
    const auto gewuenscht = [regelart](const Aufruf& aufruf) {
        return regelart != (aufruf.art == kFehlerRegel ? Regelart::HINWEIS : Regelart::FEHLER);
    };
    // Containers count from 1, so the 0 marks a global rule in the log.
    laufe(*this, controller, kGlobaleRegeln, {0}, gewuenscht);
    for (std::int32_t index = 1; index <= kMaxIndex; ++index) {
        // Only a definite "no values" skips the index. `gilt` turns an uncertain answer into
        // false, and the rules then run.
        if (!gilt(controller.keineWerteFuer("Anmeldungssteuern", index, kBeliebigerIndex))) {
            laufe(*this, controller, kZeilenRegeln, {index}, gewuenscht);
        }
    }
}

void R_alvo_ustva_2015::check(RuntimeController& controller, const ValidierungsModus& modus,
                              const std::map<std::string, IdentifierImpl>& relevanteFelder) {
    // Made before the loop, so an unsupported rule kind throws even when no field is given.
    const std::unique_ptr<ITeilValidierungChecker> checker = checkerFuer(regelartVon(modus), this);
    // The fields come in the order of the map's keys, so the rules can run in another order than
    // in `checkAll`.
    for (const auto& [name, feld] : relevanteFelder) {
        checker->pruefeFeld(controller,
                            meta_->getMetaDataValidierung()->getValidierungsNummer(feld.getName()),
                            feld.getIndices());
    }
}

// Turns the number back into a field name and matches it against both tables. For `Steuernummer_0`
// and `kFehlerRegel` this runs `UStVA_Df_oder_Svz` from the global table, then
// `Steuernummer_Pflichtfeld_0` from the row table. For `Zeitraum` and `kHinweisRegel` it runs the
// two period hints. A field that no entry names runs nothing. Unlike `checkAll`, this does not ask
// first whether the row holds values.
void R_alvo_ustva_2015::pruefeRegelnDesFelds(RuntimeController& controller, std::int32_t art, int nummer,
                                             const Zeile& zeile) {
    const std::string_view feld = feldMitNummer(nummer);
    const auto betroffen = [&](const Aufruf& aufruf) { return aufruf.art == art && aufruf.feld == feld; };
    laufe(*this, controller, kGlobaleRegeln, zeile, betroffen);
    laufe(*this, controller, kZeilenRegeln, zeile, betroffen);
}

}  // namespace alvo_ustva_2015

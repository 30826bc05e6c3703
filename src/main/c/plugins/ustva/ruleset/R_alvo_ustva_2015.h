#pragma once

#include "comp/noktrarules/control/api/IValidatorIntern.h"
#include "plugins/ustva/ruleset/Regel.h"

namespace alvo_ustva_2015 {

class Meta_alvo_ustva_2015;

/// The 35 rules of the return, and when they run. It keeps no state between runs.
class R_alvo_ustva_2015 : public rules::IValidatorIntern {
public:
    /// `meta` must outlive this object.
    explicit R_alvo_ustva_2015(const Meta_alvo_ustva_2015* meta) : meta_(meta) {}

    /// For both, the controller must be a `Controller`. An unknown rule kind throws `std::runtime_error`.
    void checkAll(rules::RuntimeController& controller, const rules::ValidierungsModus& modus) override;
    void check(rules::RuntimeController& controller, const rules::ValidierungsModus& modus,
               const std::map<std::string, rules::IdentifierImpl>& relevanteFelder) override;

    /// Runs the rules of one kind (`kFehlerRegel` or `kHinweisRegel`) that report on the field with that
    /// number.
    void pruefeRegelnDesFelds(rules::RuntimeController& controller, std::int32_t art, int nummer,
                              const Zeile& zeile);

    // The rules. None looks at the container row that it is given.

    // Mandatory fields (Pflichtregeln.cpp).
    void pruefeErstellungsdatum_Pflichtfeld(Controller& ctx, const Zeile& zeile);
    void pruefeName_Pflichtfeld(Controller& ctx, const Zeile& zeile);
    void pruefeStrasse_Pflichtfeld(Controller& ctx, const Zeile& zeile);
    void pruefePLZ_Pflichtfeld(Controller& ctx, const Zeile& zeile);
    void pruefeOrt_Pflichtfeld(Controller& ctx, const Zeile& zeile);
    void pruefeUStVA_Jahr_Pflichtfeld(Controller& ctx, const Zeile& zeile);
    void pruefeUStVA_Zeitraum_Pflichtfeld(Controller& ctx, const Zeile& zeile);
    void pruefeUStVA_Steuernummer_Pflichtfeld(Controller& ctx, const Zeile& zeile);
    void pruefeUStVA_Kz09_Pflichtfeld(Controller& ctx, const Zeile& zeile);
    void pruefeUStVA_Kz83_Gesamtsaldo_Pflichtfeld(Controller& ctx, const Zeile& zeile);
    void pruefeDf_Jahr_Pflichtfeld(Controller& ctx, const Zeile& zeile);
    void pruefeSteuernummer_Pflichtfeld_0(Controller& ctx, const Zeile& zeile);
    void pruefeDf_Kz09_Pflichtfeld(Controller& ctx, const Zeile& zeile);
    void pruefeSvz_Jahr_Pflichtfeld(Controller& ctx, const Zeile& zeile);
    void pruefeSteuernummer_Pflichtfeld_1(Controller& ctx, const Zeile& zeile);
    void pruefeSvz_Kz09_Pflichtfeld(Controller& ctx, const Zeile& zeile);
    void pruefeSvz_Kz38_Pflichtfeld(Controller& ctx, const Zeile& zeile);

    // Tax bases and their taxes (Pflichtregeln.cpp).
    void pruefeUStVA_Kz35_36_Gemeinsam(Controller& ctx, const Zeile& zeile);
    void pruefeUStVA_Kz46_47_Gemeinsam(Controller& ctx, const Zeile& zeile);
    void pruefeUStVA_Kz52_53_Gemeinsam(Controller& ctx, const Zeile& zeile);
    void pruefeUStVA_Kz73_74_Gemeinsam(Controller& ctx, const Zeile& zeile);
    void pruefeUStVA_Kz76_80_Gemeinsam(Controller& ctx, const Zeile& zeile);
    void pruefeUStVA_Kz78_79_Gemeinsam(Controller& ctx, const Zeile& zeile);
    void pruefeUStVA_Kz84_85_Gemeinsam(Controller& ctx, const Zeile& zeile);
    void pruefeUStVA_Kz94_96_Gemeinsam(Controller& ctx, const Zeile& zeile);
    void pruefeUStVA_Kz95_98_Gemeinsam(Controller& ctx, const Zeile& zeile);

    // Fields that must agree (Konsistenzregeln.cpp).
    void pruefeUStVA_Jahr_gleich_VZ(Controller& ctx, const Zeile& zeile);
    void pruefeDf_Jahr_gleich_VZ(Controller& ctx, const Zeile& zeile);
    void pruefeSvz_Jahr_gleich_VZ(Controller& ctx, const Zeile& zeile);
    void pruefeUStVA_Laenge_Kz09(Controller& ctx, const Zeile& zeile);
    void pruefeDf_Kz09_Laenge(Controller& ctx, const Zeile& zeile);
    void pruefeSvz_Kz09_Laenge(Controller& ctx, const Zeile& zeile);
    void pruefeUStVA_Df_oder_Svz(Controller& ctx, const Zeile& zeile);

    // Hints on a period that is not over (Zeitraumhinweise.cpp).
    void pruefeUStVA_Zeitraum_Zukunft(Controller& ctx, const Zeile& zeile);
    void pruefeUStVA_Zeitraum_nicht_beendet(Controller& ctx, const Zeile& zeile);

private:
    const Meta_alvo_ustva_2015* meta_;
};

}  // namespace alvo_ustva_2015

#pragma once

#include <cstdint>
#include <exception>
#include <string>
#include <string_view>

#include "comp/noktrarules/values/operators/RuntimeController.h"

namespace noktrarules_27_0 {

/// The kinds of a rule. Any but `kFehlerRegel` makes its findings hints.
inline constexpr std::int32_t kFehlerRegel = 0;
inline constexpr std::int32_t kHinweisRegel = 1;

/// What a rule runs on. It announces itself, evaluates its condition with the operators of the base class and
/// reports its findings here. Identifiers come in rule form and reach the sink in payload form.
class MainValidatorController : public RuntimeController {
public:
    /// Borrows everything for one pass over the rules.
    MainValidatorController(IErgebnis* ergebnis, RuntimeKontext* kontext, ValidationLogger* logger,
                            const ValidierungsModus* modus, const IMetaDataValidierung* meta);

    void regelNichtAusgewertet(const std::string& grund) override;

    /// All further reports belong to this rule. Without `usbUebersetzen` they keep the rule's USB index.
    void setAktuelleRegel(std::string_view name, std::int32_t regelart, bool usbUebersetzen);

    /// A value error or hint on the field in that index row.
    void addMeldungFuerFeld(const std::string& feldName, const IndexListe& zeile,
                            const std::string& regelNummer, std::string_view vorlage);
    void addMeldungMitArt(const std::string& feldName, const IndexListe& zeile,
                          const std::string& regelNummer, int art, std::string_view vorlage);
    void addMeldung(const IdentifierImpl& feld, const std::string& regelNummer, int art,
                    std::string_view vorlage);

    /// Reports that the rule could not be evaluated. The exception's text is no template.
    void addAuswertungsfehler(const IdentifierImpl& feld, const std::string& regelNummer,
                              const std::exception& fehler);

    /// `FALSCH` when the application's condition holds, for then the rule is to fire; else `WAHR`. A
    /// condition that is missing or fails throws `ValidatorException`.
    Bedingungswert pruefeApplikationsbedingung(const std::string& name, const IdentifierImpl& feld);

    /// Makes this a partial check: sets the index mask from the relevant fields of the run. Throws
    /// `std::out_of_range` when one of them has an index before its last for a level that the field lacks.
    void vorbereiten();

    /// Replaces what stands between two "$" for a finding on `feld`:
    ///
    ///     $$                    one "$"
    ///     $Jahr@-2@1@e$         where that field is in the payload, between two "$" again
    ///     $Jahr@-2@1@e.Wert$    its value as delivered, or else the zero of its format
    ///     $#0$                  the index at that position; empty when there is none
    ///     $#+1$, $#-1$          the last index plus or minus a number, at least 0
    ///     $#Usb$                the USB's number in the payload
    ///     $#LfdNr.AnlageNBez$   the person whom the first index stands for; empty beyond 1 and 2
    ///
    /// An unknown field and a reference without "@" throw `std::invalid_argument`, a malformed number
    /// `boost::bad_lexical_cast`.
    std::string expandiereMeldung(const IdentifierImpl& feld, std::string_view vorlage) const;

private:
    void melde(const IdentifierImpl& feld, const std::string& regelNummer, int art, const std::string& text);
    IdentifierImpl alsGemeldetesFeld(const IdentifierImpl& feld) const;
    [[noreturn]] void scheitereAnBedingung(const std::string& name, std::string_view wie);

    std::string ersetzePlatzhalter(std::string_view platzhalter, const IdentifierImpl& feld) const;
    static std::string indexRechnung(std::string_view platzhalter, std::int32_t letzterIndex);
    std::string wertFuerPlatzhalter(const IdentifierImpl& feld) const;
    std::string usbFuerPlatzhalter(const IdentifierImpl& feld) const;

    std::string aktuelleRegel_;
    bool usbUebersetzen_ = false;
    std::int32_t aktuelleRegelart_ = kFehlerRegel;
};

}  // namespace noktrarules_27_0

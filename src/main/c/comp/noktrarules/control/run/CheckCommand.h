#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "comp/noktrarules/control/api/IErgebnis.h"
#include "comp/noktrarules/control/api/IValidatorIntern.h"
#include "comp/noktrarules/control/context/RuntimeKontext.h"
#include "comp/noktrarules/control/mode/ValidierungsModus.h"
#include "comp/noktrarules/control/support/ValidationLogger.h"

namespace noktrarules_27_0 {

class IFormatDefinition;

/// One validation run: the formal check of every value and then, if the mode lets them, the rules.
///
/// A command serves one call of `checkAll` or `check`. Findings go to the sink; it catches no exception.
class CheckCommand {
public:
    /// Copies the mode and borrows the rest. Throws `UngueltigeDarstellungsInformationException`.
    CheckCommand(IValidatorIntern* regeln, const ValidierungsModus& modus, const IMetaDataValidierung* meta,
                 ILogger& logger);
    virtual ~CheckCommand() = default;

    CheckCommand(const CheckCommand&) = delete;
    CheckCommand& operator=(const CheckCommand&) = delete;

    void checkAll(const IDaten& daten, const ApplikationsBedingungen& applikationsBedingungen,
                  IErgebnis& ergebnis);

    /// Checks the values and runs the rules of `relevanteFelder` only; names and indices are checked for the
    /// whole payload. With no known field among them, every value is checked and no rule runs.
    void check(const IDaten& daten, const PIIdentifierMenge& relevanteFelder,
               const ApplikationsBedingungen& applikationsBedingungen, IErgebnis& ergebnis);

private:
    /// A field of the payload under its formal check.
    struct Pruefling {
        const IIdentifier& feld;
        IErgebnis& ergebnis;
    };

    /// What the formal check needs to know of a field's definition.
    struct FeldDefinition {
        const std::string& uniqueName;
        const std::vector<long>& maxIndices;
        const IFormatDefinition* format;
        std::int32_t maxUsb;
    };

    struct GueltigerWert {
        std::string geliefert;
        std::string intern;
    };

    /// By unique name, with the payload's USB indices.
    using GueltigeWerte = std::map<IdentifierImpl, GueltigerWert>;

    /// A quiet error reaches the sink but not the log.
    enum class Lautstaerke { laut, leise };

    void pruefeAlleRegeln(IErgebnis& ergebnis);
    void pruefeRelevanteRegeln(const PIIdentifierMenge& relevanteFelder, IErgebnis& ergebnis);
    bool weiterNachFormalPruefung(const IErgebnis& ergebnis);
    std::set<IdentifierImpl> bildeEinschraenkung(const PIIdentifierMenge& relevanteFelder);
    void setzeRelevante(const std::set<IdentifierImpl>& einschraenkung);
    void logInfo(const char* text);

    // The formal check. Each test reports what it finds and answers whether the field has passed.

    /// An empty `einschraenkung` restricts nothing.
    void pruefeFormalAlle(IErgebnis& ergebnis, const std::set<IdentifierImpl>& einschraenkung = {});
    FeldDefinition findeDefinition(const std::string& nameOderPfad) const;
    bool pruefeAdresse(const Pruefling& pruefling, const FeldDefinition& definition);
    bool pruefeIndexAnzahl(const Pruefling& pruefling, const std::vector<long>& maxIndices);
    bool pruefeNummernPositiv(const Pruefling& pruefling);
    bool pruefeNummernMaximum(const Pruefling& pruefling, const std::vector<long>& maxIndices);
    bool pruefeUsb(const Pruefling& pruefling, std::int32_t maxUsb);

    /// Turns the CR LF pairs of `wert` into line feeds on the way.
    bool pruefeWert(const Pruefling& pruefling, const IFormatDefinition& format, std::string& wert);
    bool pruefeZeichen(const Pruefling& pruefling, const std::string& wert);
    bool pruefeFormat(const Pruefling& pruefling, const IFormatDefinition& format, const std::string& wert);

    void sammle(GueltigeWerte& werte, IdentifierImpl feld, const FeldDefinition& definition,
                std::string wert);
    void uebernehme(GueltigeWerte werte);
    void meldeFeldNichtUnterstuetzt(IErgebnis& ergebnis);

    /// Reports one formal error. Answers false, the verdict of the test that has found it.
    bool erzeugeFeldFehlertext(const Pruefling& pruefling, std::string_view key, std::string_view vorlage,
                               Lautstaerke lautstaerke = Lautstaerke::laut);

    /// `maxUsb_` until a field in a USB has been met.
    static constexpr std::int32_t kKeinUsbGesehen = -1;

    RuntimeKontext kontext_;
    DarstellungsInformation darstellung_;
    IValidatorIntern* regeln_;
    ValidierungsModus modus_;
    bool fehlerMelden_;
    const IMetaDataValidierung* meta_;
    ValidationLogger logger_;
    std::int32_t anzahlTestIdNummern_ = 0;
    std::int32_t maxUsb_ = kKeinUsbGesehen;

    /// Test identification numbers apart.
    bool formalerFehlerGemeldet_ = false;
};

}  // namespace noktrarules_27_0

#pragma once

#include <optional>
#include <string>
#include <vector>

#include "comp/noktrarules/format/definition/FormatParameter.h"
#include "comp/noktrarules/format/definition/IFormatDefinition.h"

namespace noktrarules_27_0 {

class Regex;

/// Free text, a value out of a closed list, or free text with a list of proposals.
///
/// "Feldtyp", "Muster" and "Fehlertext" are `std::string`, "EnumerationWerte" and
/// "EnumerationOberflaechenwerte" `std::vector<std::string>`, "Zeilenumbruch" is `bool`. "MinLaenge" and
/// "MaxLaenge" are `int`, but free text without a minimum answers the `long` 1.
class FormatDefinitionString : public IFormatDefinition {
public:
    /// Throws `std::runtime_error` for a pattern that is no regular expression.
    explicit FormatDefinitionString(const FormatParameterString& parameter);
    explicit FormatDefinitionString(const FormatParameterEnumeration& parameter);
    explicit FormatDefinitionString(const FormatParameterNichtAbgeschlosseneEnumeration& parameter);

    int pruefe(const FormalPruefungsKontext& kontext, const IMetaDataValidierung* meta) const override;

    int getFormatTyp() const override;

    /// Between the values of a closed list and their display texts, if the settings ask for it.
    std::string konvertiere(const std::string& wert, const DarstellungsInformation& darstellung,
                            bool nachDarstellung, const IDefdatenSteuernummer* defdaten) const override;

    /// The lengths that the field's meta data answers; the check has its own.
    int getMinLaenge() const { return minLaengeFeld_; }
    int getMaxLaenge() const { return maxLaengeFeld_; }

private:
    bool passtZuMuster(const std::string& wert, const DarstellungsInformation& darstellung) const;
    bool konvertiertWerte(const DarstellungsInformation& darstellung) const;

    int minLaenge_ = kOhneAngabe;
    int maxLaenge_ = kOhneAngabe;
    int minLaengeFeld_ = kOhneAngabe;
    int maxLaengeFeld_ = kOhneAngabe;
    bool zeilenumbruch_ = false;
    const Regex* muster_ = nullptr;
    decltype(FormatParameterString::kannPassen) kannPassen_ = nullptr;
    std::string fehlertext_;

    // Of a closed list only.
    std::optional<std::vector<std::string>> werte_;
    std::vector<std::string> oberflaechenwerte_;
};

}  // namespace noktrarules_27_0

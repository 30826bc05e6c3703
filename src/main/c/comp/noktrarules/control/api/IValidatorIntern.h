#pragma once

#include <map>
#include <string>

#include "comp/noktrarules/values/identifier/IdentifierImpl.h"

namespace noktrarules_27_0 {

class RuntimeController;
class ValidierungsModus;

/// The rules of a rule set, as a validation run drives them.
class IValidatorIntern {
public:
    virtual ~IValidatorIntern() = default;

    /// Runs every rule of the mode's rule kind.
    virtual void checkAll(RuntimeController& controller, const ValidierungsModus& modus) = 0;

    /// Runs the rules that concern the given fields: by unique name, one pattern for all relevant instances.
    virtual void check(RuntimeController& controller, const ValidierungsModus& modus,
                       const std::map<std::string, IdentifierImpl>& relevanteFelder) = 0;
};

/// Knows which rules concern which field.
class ITeilValidierungChecker {
public:
    virtual ~ITeilValidierungChecker() = default;

    /// `interneFeldnummer` is the field's `IMetaDataValidierung::getValidierungsNummer`.
    virtual void pruefeFeld(RuntimeController& controller, int interneFeldnummer,
                            const IndexListe& indexMuster) = 0;
};

}  // namespace noktrarules_27_0

#pragma once

#include <map>
#include <string>

#include "comp/noktrarules/values/identifier/IIdentifier.h"

namespace noktrarules_27_0 {

class IDaten;
class ILogger;

/// A condition that the application decides and rules ask for by name.
class IApplikationsBed {
public:
    /// Whether the condition holds for the field. `relevanteFelder` is empty in a full check;
    /// `fehlerhafteFelder` are those that failed the formal check. Both are valid during the call only.
    virtual bool pruefe(const IDaten* daten, const IIdentifier& feld,
                        const PIIdentifierMenge& relevanteFelder, const PIIdentifierMenge& fehlerhafteFelder,
                        ILogger* logger) = 0;

    virtual ~IApplikationsBed() = default;
};

/// By name. The conditions belong to the caller of the run.
using ApplikationsBedingungen = std::map<std::string, IApplikationsBed*>;

}  // namespace noktrarules_27_0

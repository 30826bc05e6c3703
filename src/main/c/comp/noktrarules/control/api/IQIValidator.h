#pragma once

#include <string>

#include <boost/any.hpp>

#include "comp/noktrarules/control/api/IApplikationsBed.h"

namespace noktrarules_27_0 {

class IErgebnis;
class IMetaDatenartVZApp;
class ValidierungsModus;

/// What a rule set offers its caller. Findings go to the sink; an exception means that the run itself failed.
class IQIValidator {
public:
    virtual ~IQIValidator() = default;

    virtual void checkAll(const IDaten& daten, const ApplikationsBedingungen& applikationsBedingungen,
                          IErgebnis& ergebnis, const ValidierungsModus& modus, ILogger& logger) = 0;

    /// Checks only what concerns `relevanteFelder`, which may be patterns.
    virtual void check(const IDaten& daten, const PIIdentifierMenge& relevanteFelder,
                       const ApplikationsBedingungen& applikationsBedingungen, IErgebnis& ergebnis,
                       const ValidierungsModus& modus, ILogger& logger) = 0;

    /// Not the caller's to delete.
    virtual const IMetaDatenartVZApp* getMetaDaten() = 0;

    /// A parameter of the data type, without building its meta data. An unknown key throws
    /// `std::runtime_error`.
    virtual boost::any getParameter(const std::string& schluessel) const = 0;
};

}  // namespace noktrarules_27_0

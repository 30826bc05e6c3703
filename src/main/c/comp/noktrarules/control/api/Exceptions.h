#pragma once

#include <stdexcept>
#include <string>

namespace noktrarules_27_0 {

/// A failed operation of the runtime, with the data type it concerned. Findings are never exceptions.
class NoktraRulesException : public std::runtime_error {
public:
    NoktraRulesException(std::string applikation, std::string veranlagungsJahr, std::string datenart,
                         const std::string& meldung);

    /// The message with the data type in front of it.
    virtual std::string getText() const;

private:
    std::string applikation_;
    std::string veranlagungsJahr_;
    std::string datenart_;
};

/// A rule could not be evaluated.
class ValidatorException : public NoktraRulesException {
public:
    using NoktraRulesException::NoktraRulesException;
};

/// A payload could not be parsed.
class XMLException : public NoktraRulesException {
public:
    using NoktraRulesException::NoktraRulesException;
};

/// A value to be converted does not have the field's format.
class FormalUngueltigException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace noktrarules_27_0

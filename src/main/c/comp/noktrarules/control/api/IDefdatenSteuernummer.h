#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace noktrarules_27_0 {

/// How a Land writes its tax numbers: text 1, `getZahl2` digits of the tax office, text 2, `getZahl1` digits
/// of the district, text 3, `getZahl4` digits of the distinguishing number, text 4, and the check digit.
class IFormatierung {
public:
    virtual ~IFormatierung() = default;

    virtual std::uint32_t getZahl1() const = 0;
    virtual std::uint32_t getZahl2() const = 0;
    virtual std::uint32_t getZahl3() const = 0;
    virtual std::uint32_t getZahl4() const = 0;
    virtual const std::string& getText1() const = 0;
    virtual const std::string& getText2() const = 0;
    virtual const std::string& getText3() const = 0;
    virtual const std::string& getText4() const = 0;
};

/// How the check digit of a tax number is computed from its first twelve digits.
class IPruefziffernverfahrenDefinition {
public:
    virtual ~IPruefziffernverfahrenDefinition() = default;

    /// "11er-Verfahren", "2er-Verfahren", "modifiziertes 11er-Verfahren" or "11er-Verfahren-NRW".
    virtual const std::string& getName() const = 0;
    virtual const std::vector<int>& getFaktoren() const = 0;

    /// Needed by the "2er-Verfahren" only.
    virtual const std::vector<int>& getSummanden() const = 0;
};

class IFinanzamtAdresse {
public:
    virtual ~IFinanzamtAdresse() = default;

    virtual const std::string& getAdressteil1() const = 0;
    virtual const std::string& getAdressteil2() const = 0;
    virtual const std::string& getAdressteil3() const = 0;
    virtual const std::string& getName() const = 0;
};

/// The tax master data. `land` is the first two digits of a tax number, `finanzamt` its first four.
///
/// A reference that an operation returns is overwritten by the next call of the same operation.
class IDefdatenSteuernummer {
public:
    /// The first text of each pair is a regular expression that no valid tax number matches.
    using Negativmuster = std::vector<std::pair<std::string, std::string>>;

    virtual ~IDefdatenSteuernummer() = default;

    virtual const IFormatierung& getFormatierung(int land) const = 0;
    virtual bool istBundesfinanzamtsnummerBekannt(int finanzamt) const = 0;
    virtual const IPruefziffernverfahrenDefinition& getPruefziffernverfahren(int land, int finanzamt,
                                                                             int bezirk) const = 0;
    virtual const IFinanzamtAdresse& getFinanzamtAdresse(int finanzamt) const = 0;
    virtual std::string getLandesEmpfaenger(int land) const = 0;
    virtual const Negativmuster& getNegativmuster(int land) const = 0;
    virtual bool istLaenderkuerzelBekannt(const std::string& kuerzel) const = 0;
};

}  // namespace noktrarules_27_0

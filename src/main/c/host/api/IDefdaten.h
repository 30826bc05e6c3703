#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "host/api/Export.h"

namespace alvo::plugin2::iface {

class IFinanzamtsdaten;

/// How a Land writes its tax numbers: text 1, `getZahl2` digits of the tax office, text 2, `getZahl1` digits
/// of the district, text 3, `getZahl4` digits of the distinguishing number, text 4, and the check digit.
class ALVO_API ISteuernummerFormat {
public:
    virtual ~ISteuernummerFormat() = default;

    /// The digits of the district, which start at the sixth digit. The only number that checking reads.
    virtual std::uint32_t getZahl1() const = 0;
    virtual std::uint32_t getZahl2() const = 0;

    /// Not used; answer 0.
    virtual std::uint32_t getZahl3() const = 0;
    virtual std::uint32_t getZahl4() const = 0;
    virtual std::string getText1() const = 0;
    virtual std::string getText2() const = 0;
    virtual std::string getText3() const = 0;
    virtual std::string getText4() const = 0;
};

/// A check-digit procedure with one factor, and for the "2er-Verfahren" one summand, for each of the 12
/// digits before the check digit. Its name is "11er-Verfahren", "2er-Verfahren", "modifiziertes
/// 11er-Verfahren" or "11er-Verfahren-NRW"; with any other, no tax number is valid.
class ALVO_API IPruefziffernverfahren {
public:
    virtual ~IPruefziffernverfahren() = default;

    virtual std::string getName() const = 0;
    virtual std::vector<int> getFaktoren() const = 0;
    virtual std::vector<int> getSummanden() const = 0;
};

/// The host's tax master data. `land` is the first two digits of a tax number, `finanzamt` its first four, as
/// numbers. docs/hosting.md says when each query is asked; an unusable answer throws `std::runtime_error`.
class ALVO_API IDefdaten {
public:
    virtual ~IDefdaten() = default;

    /// From the 13 digits to the Land's own form; 0 when converted. Any other answer logs an error and leaves
    /// the tax number off the printout.
    virtual int konvertiereSteuernummer(const std::string& steuernummer, std::string& landesform) const = 0;

    /// 0 when the office was found and `daten` filled. `finanzamt` is the recipient's four digits, as text.
    /// Any other answer logs an error for each printed return, which then shows the number; so for an office
    /// without a name, answer 0 with the number as `Name1`. No option is defined; pass 0.
    virtual int getFinanzamtsdaten(const std::string& finanzamt, IFinanzamtsdaten& daten,
                                   int optionen) const = 0;

    /// -1 for a tax number that does not have the form of one.
    virtual bool istBundesfinanzamtsnummerBekannt(int finanzamt) const = 0;

    /// The code under which the Land receives filings, such as "BY".
    virtual std::string getLandesEmpfaenger(int land) const = 0;

    /// The caller owns the object. Null for a Land that the host does not know.
    virtual ISteuernummerFormat* getFormatierung(int land) const = 0;

    /// The caller owns the object. Null for a Land that the host does not know.
    virtual IPruefziffernverfahren* getPruefziffernverfahren(int land, int finanzamt, int bezirk) const = 0;

    /// Regular expressions, in Perl's syntax, that no valid tax number of the Land matches as a whole, each
    /// with a description.
    virtual std::vector<std::pair<std::string, std::string>> getNegativmuster(int land) const = 0;

    /// Whether an ISO 3166-1 alpha-2 code is known. This return does not ask.
    virtual bool istLaenderkuerzelBekannt(const std::string& kuerzel) const = 0;
};

}  // namespace alvo::plugin2::iface

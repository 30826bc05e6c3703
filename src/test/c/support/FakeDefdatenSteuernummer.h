/*
 * Provides tax master data that a test can bend through public members. The interface hands out
 * formats, methods and addresses by const reference, so the fake must own what it returns: the
 * nested structs hold the values, and the getters pass out references to them. Answers put
 * together per question lie in two mutable members, while fixed ones come from static tables.
 */
#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "comp/noktrarules/control/api/IDefdatenSteuernummer.h"

namespace support {

/// The tax master data of the sixteen Länder. Every four-digit number of a Land is a known tax office; a
/// question about an unknown Land throws `std::runtime_error`.
///
/// Valid tax numbers: 9181081508155, 2475081508152, 2324081508151, 1121081508150, 2893081508152,
/// 2722081508154, 5133081508159.
class FakeDefdatenSteuernummer : public noktrarules_27_0::IDefdatenSteuernummer {
public:
    // Holds digit counts and the texts around them. `texte[0]` stands before the office,
    // `texte[1]` between office and district, `texte[2]` between district and number, and
    // `texte[3]` after the number.
    struct Formatierung : noktrarules_27_0::IFormatierung {
        std::uint32_t bezirkStellen = 0;
        std::uint32_t finanzamtStellen = 0;
        std::uint32_t nummerStellen = 0;
        std::string texte[4];

        std::uint32_t getZahl1() const override { return bezirkStellen; }
        std::uint32_t getZahl2() const override { return finanzamtStellen; }
        std::uint32_t getZahl3() const override { return 0; }
        std::uint32_t getZahl4() const override { return nummerStellen; }
        const std::string& getText1() const override { return texte[0]; }
        const std::string& getText2() const override { return texte[1]; }
        const std::string& getText3() const override { return texte[2]; }
        const std::string& getText4() const override { return texte[3]; }
    };

    struct Verfahren : noktrarules_27_0::IPruefziffernverfahrenDefinition {
        // Not `explicit`, so that a braced list of name, factors and addends converts to a method,
        // as the table in `getPruefziffernverfahren` needs. The defaults leave the addends out
        // where a method has none.
        Verfahren(std::string name = "", std::vector<int> faktoren = {}, std::vector<int> summanden = {})
            : name(std::move(name)), faktoren(std::move(faktoren)), summanden(std::move(summanden)) {}

        std::string name;
        std::vector<int> faktoren;
        std::vector<int> summanden;

        const std::string& getName() const override { return name; }
        const std::vector<int>& getFaktoren() const override { return faktoren; }
        const std::vector<int>& getSummanden() const override { return summanden; }
    };

    /// When set, these answer for every Land.
    std::optional<Formatierung> formatierung;
    std::optional<Verfahren> verfahren;
    std::optional<Negativmuster> negativmuster;

    // Can be changed by a test; `istLaenderkuerzelBekannt` looks in it at each call.
    std::set<std::string> laenderkuerzel{"AT", "CH", "DE", "FR"};

    const noktrarules_27_0::IFormatierung& getFormatierung(int land) const override;
    bool istBundesfinanzamtsnummerBekannt(int finanzamt) const override;
    const noktrarules_27_0::IPruefziffernverfahrenDefinition& getPruefziffernverfahren(
        int land, int finanzamt, int bezirk) const override;

    /// Named "Finanzamt " and its number; the address is empty.
    const noktrarules_27_0::IFinanzamtAdresse& getFinanzamtAdresse(int finanzamt) const override;

    std::string getLandesEmpfaenger(int land) const override;
    const Negativmuster& getNegativmuster(int land) const override;
    bool istLaenderkuerzelBekannt(const std::string& kuerzel) const override {
        return laenderkuerzel.contains(kuerzel);
    }

private:
    struct Adresse : noktrarules_27_0::IFinanzamtAdresse {
        std::string name;
        // A member because the getters return references, which a temporary empty string would
        // leave dangling.
        std::string leer;

        const std::string& getAdressteil1() const override { return leer; }
        const std::string& getAdressteil2() const override { return leer; }
        const std::string& getAdressteil3() const override { return leer; }
        const std::string& getName() const override { return name; }
    };

    // Mutable because const getters fill them. The next call of the same getter overwrites the
    // value, so a test that compares two Länder or two offices has to copy the first answer.
    mutable Formatierung letzteFormatierung_;
    mutable Adresse letzteAdresse_;
};

}  // namespace support

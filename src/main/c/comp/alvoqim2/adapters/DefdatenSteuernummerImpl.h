#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "comp/alvoqim2/Namespaces.h"
#include "comp/noktrarules/control/api/IDefdatenSteuernummer.h"
#include "host/api/IDefdaten.h"

namespace alvo::qim2 {

// Copies of what the host's tax master data answer. Where the host answers null, `load` throws
// `std::runtime_error`.

class FormatierungImpl final : public rules::IFormatierung {
public:
    void load(int land, const iface::IDefdaten& defdaten);

    std::uint32_t getZahl1() const override { return zahlen_[0]; }
    std::uint32_t getZahl2() const override { return zahlen_[1]; }
    std::uint32_t getZahl3() const override { return zahlen_[2]; }
    std::uint32_t getZahl4() const override { return zahlen_[3]; }
    const std::string& getText1() const override { return texte_[0]; }
    const std::string& getText2() const override { return texte_[1]; }
    const std::string& getText3() const override { return texte_[2]; }
    const std::string& getText4() const override { return texte_[3]; }

private:
    std::array<std::uint32_t, 4> zahlen_{};
    std::array<std::string, 4> texte_;
};

class FinanzamtAdresseImpl final : public rules::IFinanzamtAdresse {
public:
    /// An office that the host does not know gives empty texts.
    void load(int finanzamt, const iface::IDefdaten& defdaten);

    const std::string& getAdressteil1() const override { return adressteile_[0]; }
    const std::string& getAdressteil2() const override { return adressteile_[1]; }
    const std::string& getAdressteil3() const override { return adressteile_[2]; }
    const std::string& getName() const override { return name_; }

private:
    std::array<std::string, 3> adressteile_;
    std::string name_;
};

class PruefziffernverfahrenDefinitionImpl final : public rules::IPruefziffernverfahrenDefinition {
public:
    void load(int land, int finanzamt, int bezirk, const iface::IDefdaten& defdaten);

    const std::string& getName() const override { return name_; }
    const std::vector<int>& getFaktoren() const override { return faktoren_; }
    const std::vector<int>& getSummanden() const override { return summanden_; }

private:
    std::string name_;
    std::vector<int> faktoren_;
    std::vector<int> summanden_;
};

/// The host's tax master data as the rules runtime wants them.
class DefdatenSteuernummerImpl final : public rules::IDefdatenSteuernummer {
public:
    /// `defdaten` stay the host's. Null throws `std::runtime_error`.
    explicit DefdatenSteuernummerImpl(const iface::IDefdaten* defdaten);

    const rules::IFormatierung& getFormatierung(int land) const override;
    bool istBundesfinanzamtsnummerBekannt(int finanzamt) const override;
    const rules::IPruefziffernverfahrenDefinition& getPruefziffernverfahren(int land, int finanzamt,
                                                                            int bezirk) const override;
    const rules::IFinanzamtAdresse& getFinanzamtAdresse(int finanzamt) const override;
    std::string getLandesEmpfaenger(int land) const override;
    const Negativmuster& getNegativmuster(int land) const override;
    bool istLaenderkuerzelBekannt(const std::string& kuerzel) const override;

private:
    const iface::IDefdaten* defdaten_;

    // The last answer of each operation that returns a reference.
    mutable Negativmuster negativmuster_;
    mutable FormatierungImpl formatierung_;
    mutable FinanzamtAdresseImpl finanzamtAdresse_;
    mutable PruefziffernverfahrenDefinitionImpl pruefziffernverfahren_;
};

}  // namespace alvo::qim2

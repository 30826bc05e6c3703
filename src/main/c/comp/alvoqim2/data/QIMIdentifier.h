#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <tuple>

#include "comp/alvoqim2/Namespaces.h"
#include "comp/noktrarules/values/identifier/IIdentifier.h"
#include "host/api/IPrintDaten.h"

namespace alvo::qim2 {

/// So many indices has every field of a payload at least: one for the root, one for the field itself.
inline constexpr std::size_t kMindestIndizes = 2;

/// The address of one value of a payload block, for the rules runtime and the host alike. Its name is the
/// element path. Fewer than two indices throw `std::invalid_argument`.
class QIMIdentifier final : public rules::IIdentifier, public iface::IPrintIdentifier {
public:
    /// What identifiers are ordered by. It refers to the identifier it was taken from.
    using Schluessel =
        std::tuple<const std::string&, std::int32_t, const rules::IndexListe&, const std::string&>;

    /// Outside any USB, in the namespace "DEFAULT".
    QIMIdentifier(std::string name, rules::IndexListe indices);

    explicit QIMIdentifier(const rules::IIdentifier& anderer);

    /// The key that a copy of `feld` would have, without the copy. Throws as the copy would.
    static Schluessel schluesselVon(const rules::IIdentifier& feld);

    const std::string& getName() const override { return name_; }
    const rules::IndexListe& getIndices() const override { return indices_; }
    std::int32_t getUsbIndex() const override { return usbIndex_; }
    const std::string& getNamensraum() const override { return namensraum_; }
    QIMIdentifier* clone() const override { return new QIMIdentifier(*this); }

    Schluessel getSchluessel() const { return {name_, usbIndex_, indices_, namensraum_}; }

    bool operator==(const rules::IIdentifier& anderer) const;
    bool operator==(const QIMIdentifier& anderer) const { return getSchluessel() == anderer.getSchluessel(); }
    bool operator<(const QIMIdentifier& anderer) const { return getSchluessel() < anderer.getSchluessel(); }

private:
    std::string name_;
    rules::IndexListe indices_;
    std::int32_t usbIndex_;
    std::string namensraum_;
};

/// Orders identifiers, pointers to them and their keys among one another.
struct IdentifierOrdnung {
    using is_transparent = void;

    bool operator()(const auto& links, const auto& rechts) const { return of(links) < of(rechts); }

private:
    static QIMIdentifier::Schluessel of(const QIMIdentifier::Schluessel& schluessel) { return schluessel; }
    static QIMIdentifier::Schluessel of(const QIMIdentifier& feld) { return feld.getSchluessel(); }
    static QIMIdentifier::Schluessel of(const QIMIdentifier* feld) { return feld->getSchluessel(); }
};

/// The name behind its last "/".
std::string kurzerFeldname(const rules::IIdentifier& feld);

}  // namespace alvo::qim2

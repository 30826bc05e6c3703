#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace noktrarules_27_0 {

struct ReferenzVorlage;

/// The fields that an operator works on: identifier texts such as "Kz35@-2@1@1-9@e", joined by "," or already
/// split. The empty text is the empty list.
///
/// Each distinct text is read once and kept for good, so it must not come from a payload; the list itself is
/// a cheap handle. A reference without index tokens, and a bad token, throw `std::runtime_error`.
class FeldListe {
public:
    FeldListe(std::string_view text);
    FeldListe(const char* text) : FeldListe(std::string_view(text)) {}
    FeldListe(const std::string& text) : FeldListe(std::string_view(text)) {}
    FeldListe(const std::vector<std::string>& texte);

    /// Lists joined by ";". An empty one among them throws `std::runtime_error`.
    static const std::vector<FeldListe>& gruppen(std::string_view text);

    std::span<const ReferenzVorlage* const> getReferenzen() const { return referenzen_; }

private:
    std::span<const ReferenzVorlage* const> referenzen_;
};

}  // namespace noktrarules_27_0

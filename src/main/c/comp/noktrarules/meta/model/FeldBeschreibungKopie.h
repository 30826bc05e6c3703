#pragma once

#include <array>
#include <string>
#include <vector>

#include "comp/noktrarules/meta/api/MetaBeschreibung.h"

namespace noktrarules_27_0 {

/// A field descriptor with texts and lists of its own, so that the table it was copied from may go. The
/// record of the format's parameters is still the table's. It points into itself, so it can be neither copied
/// nor moved.
class FeldBeschreibungKopie {
public:
    /// Null texts and lists stay null, so that the field refuses them as it would the original.
    explicit FeldBeschreibungKopie(const MetaFeldBeschreibung& original);

    FeldBeschreibungKopie(const FeldBeschreibungKopie&) = delete;
    FeldBeschreibungKopie& operator=(const FeldBeschreibungKopie&) = delete;

    const MetaFeldBeschreibung& get() const { return kopie_; }

private:
    /// Every text of the descriptor.
    static constexpr const char* MetaFeldBeschreibung::*kTexte[] = {
        &MetaFeldBeschreibung::uniqueName,
        &MetaFeldBeschreibung::pfadName,
        &MetaFeldBeschreibung::formatKennzeichen,
        &MetaFeldBeschreibung::sonderdruck,
        &MetaFeldBeschreibung::eingefuegtKennzeichen,
        &MetaFeldBeschreibung::vordruckZeilennummer,
        &MetaFeldBeschreibung::kz,
        &MetaFeldBeschreibung::sb,
        &MetaFeldBeschreibung::druckText,
        &MetaFeldBeschreibung::oberflaechenText,
    };

    MetaFeldBeschreibung kopie_;
    std::array<std::string, std::size(kTexte)> texte_;
    std::vector<std::uint32_t> vordruckPflichtfeld_;
    std::vector<std::uint32_t> pflichtfeld_;
};

}  // namespace noktrarules_27_0

#pragma once

#include <map>

#include "comp/noktrarules/meta/mapping/MetaZuordnung.h"

namespace noktrarules_27_0 {

class IMetaDatenartVZApp;

/// The entries that one mapping group has made, filed by group id.
class Zuordnungsergebnis {
public:
    explicit Zuordnungsergebnis(const IMetaDatenartVZApp& zielDatenart) : zielDatenart_(zielDatenart) {}

    void legeAb(int gruppenId, std::unique_ptr<const MetaZuordnung> eintrag);

    /// Entries that take this source field to the same single target become one, which has their sum and the
    /// place of the first; entries without any value become one without a value. A sum that the target does
    /// not take throws `std::runtime_error`.
    void fasseGruppenZusammen(const std::string& quellfeld);

    /// Drops the group ids under which no entry has a value.
    void entferneLeereGruppen();

    /// By ascending group id, then in the order of filing.
    Zuordnungen nimmEintraege() &&;

private:
    /// By group id; equal ids stay in the order of filing.
    using Eintraege = std::multimap<int, std::unique_ptr<const MetaZuordnung>>;

    void summiere(const std::vector<Eintraege::iterator>& summanden);

    const IMetaDatenartVZApp& zielDatenart_;
    Eintraege eintraege_;
};

}  // namespace noktrarules_27_0

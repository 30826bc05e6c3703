#pragma once

#include <cstddef>
#include <vector>

namespace noktrarules_27_0 {

/// Which positions of an index row a partial check leaves free: bit 0 stands for the USB index, bit n for
/// nesting level n, the last bit for the line of any field. Empty during a full check.
class IndexMaske {
public:
    IndexMaske() = default;

    /// With all bits set.
    explicit IndexMaske(std::size_t laenge) : bits_(laenge, true) {}

    std::size_t getLaenge() const { return bits_.size(); }
    bool isAktiv() const { return !bits_.empty(); }
    bool isLeer() const { return bits_.empty(); }

    /// True from the last position on: that bit speaks of lines, not of a level. Ask `letzteGesetzt` for it.
    bool istGesetzt(std::size_t position) const { return position + 1 >= bits_.size() || bits_[position]; }
    bool letzteGesetzt() const { return bits_.empty() || bits_.back(); }

    /// A position that the mask does not have throws `std::out_of_range`.
    void loesche(std::size_t position) { bits_.at(position) = false; }
    void loescheLetzte() { loesche(bits_.size() - 1); }

    bool operator==(const IndexMaske&) const = default;

private:
    std::vector<bool> bits_;
};

}  // namespace noktrarules_27_0

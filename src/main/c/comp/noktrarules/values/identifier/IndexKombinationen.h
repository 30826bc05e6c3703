#pragma once

#include <cstddef>

#include <boost/container/small_vector.hpp>

#include "comp/noktrarules/values/identifier/IdentifierSicht.h"

namespace noktrarules_27_0 {

class IndexKombinationsIterator;
class RelevanteIndexkombinationen;

/// Beyond this many rows it pays to ask the run which of them hold values.
inline constexpr std::int64_t MAX_KOMBINATIONEN = 100;

/// An index row that needs no heap at any usual nesting depth.
using KurzeIndexListe = boost::container::small_vector<std::int32_t, 8>;

inline IndexSicht alsSicht(const KurzeIndexListe& liste) {
    return {liste.data(), liste.size()};
}

/// The index rows between a lower and an upper bound per position. Position 0 is the USB index.
///
/// Naming a position that is not there throws `std::runtime_error`.
class IndexKombinationen {
public:
    /// Lists of different length throw `std::runtime_error`. The filter is borrowed; null lets every row
    /// count.
    IndexKombinationen(const IndexListe& untergrenzen, const IndexListe& obergrenzen,
                       const RelevanteIndexkombinationen* filter = nullptr);

    /// The cursor has its own copy of the bounds.
    IndexKombinationsIterator begin() const;

    std::size_t anzahlPositionen() const { return untergrenzen_.size(); }

    /// The product of the ranges' sizes, filter or not. It saturates instead of overflowing.
    std::int64_t anzahl() const;

    /// More than `MAX_KOMBINATIONEN` rows.
    bool zuViele() const;

    IndexSicht getUntergrenzen() const { return alsSicht(untergrenzen_); }
    IndexSicht getObergrenzen() const { return alsSicht(obergrenzen_); }
    std::int32_t getUsbUntergrenze() const;
    std::int32_t getUsbObergrenze() const;

    void setzeUntergrenze(std::size_t position, std::int32_t wert);
    void setzeObergrenze(std::size_t position, std::int32_t wert);

    /// Lowers the upper bound to `wert`, but not below the lower bound. False when there was nothing to
    /// lower.
    bool begrenzeObergrenze(std::size_t position, std::int32_t wert);

    /// Narrows the position to `wert`; `kBeliebigerIndex` leaves it open. False for a value outside the
    /// bounds.
    bool fixiere(std::size_t position, std::int32_t wert);

    /// Fixes the positions from 1 on and stops at the first index outside its bounds.
    bool fixiere(const IndexListe& indices);

    /// Whether it did.
    bool setzeFilterWennZuViele(const RelevanteIndexkombinationen* filter);

private:
    friend class IndexKombinationsIterator;

    std::int64_t breite(std::size_t position) const;

    KurzeIndexListe untergrenzen_;
    KurzeIndexListe obergrenzen_;
    const RelevanteIndexkombinationen* filter_;
};

/// Yields the rows like an odometer, the last position fastest.
///
/// The filter is asked only about the position just increased: the first row, and the lower bounds behind
/// that position, are yielded unasked.
class IndexKombinationsIterator {
public:
    explicit IndexKombinationsIterator(const IndexKombinationen& kombinationen)
        : grenzen_(kombinationen), aktuell_(kombinationen.untergrenzen_) {}

    bool isGueltig() const { return gueltig_; }

    /// A copy of the current row; then the cursor moves on.
    IndexListe next();

    /// The two halves of `next`, for loops that need no copy.
    IndexSicht aktuell() const { return alsSicht(aktuell_); }
    void weiter();

    /// Whether the filter, if there is one, knows the row up to and including `letztePosition`.
    bool passtFilter(IndexSicht zeile, std::size_t letztePosition) const;

private:
    IndexKombinationen grenzen_;
    KurzeIndexListe aktuell_;
    bool gueltig_ = true;
};

}  // namespace noktrarules_27_0

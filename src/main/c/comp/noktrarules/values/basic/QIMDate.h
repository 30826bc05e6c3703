#pragma once

#include <cstdint>

#include "comp/noktrarules/values/basic/NichtVorhanden.h"

namespace noktrarules_27_0 {

/// A date as the rules see it, with the state of the field it came from. Equality ignores the state.
class QIMDate {
public:
    QIMDate(std::int32_t datum, bool offen, bool nichtPruefungsrelevant)
        : datum_(datum), offen_(offen), nichtPruefungsrelevant_(nichtPruefungsrelevant) {}
    QIMDate(const QIMDate&) = default;
    QIMDate& operator=(const QIMDate&) = default;
    virtual ~QIMDate() = default;

    /// The Julian day number, or `kNichtVorhanden` when the field gives no valid date.
    std::int32_t getDatum() const { return datum_; }

    /// The field is empty and may still be filled.
    bool isOffen() const { return offen_; }
    bool isNichtPruefungsrelevant() const { return nichtPruefungsrelevant_; }

    bool operator==(const QIMDate& other) const { return datum_ == other.datum_; }

private:
    std::int32_t datum_;
    bool offen_;
    bool nichtPruefungsrelevant_;
};

}  // namespace noktrarules_27_0

#pragma once

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "comp/noktrarules/values/basic/QIMRationalNumber.h"
#include "comp/noktrarules/values/identifier/IIdentifier.h"

namespace noktrarules_27_0 {

/// By value, the invalid number first. Under `<` alone it would be equivalent to every number.
struct ZahlOrdnung {
    bool operator()(const QIMRationalNumber& a, const QIMRationalNumber& b) const {
        return a.isUngueltig() ? !b.isUngueltig() : a < b;
    }
};

using ZahlMenge = std::set<QIMRationalNumber, ZahlOrdnung>;
using TextMenge = std::set<QIMString>;

/// Value texts in internal form; those of a number field are compared as numbers.
using WertMenge = std::set<std::string>;

using ZeilenMenge = std::set<IndexListe>;

/// What a list of fields holds in one row, each value with the flag that it is there.
struct Zeilenwerte {
    std::vector<std::pair<std::string, bool>> texte;
    std::vector<std::pair<QIMRationalNumber, bool>> zahlen;

    /// The row takes no part in comparisons.
    bool isLeer() const { return texte.empty() && zahlen.empty(); }
};

}  // namespace noktrarules_27_0

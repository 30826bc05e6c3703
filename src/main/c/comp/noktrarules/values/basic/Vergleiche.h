#pragma once

#include <cstdint>
#include <string_view>

#include "comp/noktrarules/values/basic/Bedingungswert.h"
#include "comp/noktrarules/values/basic/QIMRationalNumber.h"

namespace noktrarules_27_0 {

/// The relation that a rule demands of two values. A code that is unknown, or does not suit the kind of
/// value, throws `std::runtime_error`, but only when both values are there to be compared.
enum Vergleichsoperator : std::int32_t {
    kKleinerGleich = 0,
    kGleich = 1,
    kGroesserGleich = 2,
    kUngleich = 3,
    kKleiner = 4,
    kGroesser = 5,
    kToleranz10 = 8,  ///< Numbers only: they differ by at most 10.
    kToleranz5 = 9,
    kToleranz2 = 10,
    kToleranz1 = 11,
};

/// `WAHR` also when a number is invalid or not relevant.
Bedingungswert vergleicheZahlen(std::int32_t code, const QIMRationalNumber& a, const QIMRationalNumber& b);

/// Whether the relation of two day numbers is *violated*; never when one is `kNichtVorhanden`.
bool vergleicheDaten(std::int32_t code, std::int32_t a, std::int32_t b);

/// Whether `kGleich` or `kUngleich` is *violated*; never when a text is empty.
bool vergleicheTexte(std::int32_t code, std::string_view a, std::string_view b);

/// For numbers that are too far apart: `UNSICHER` when one may still move towards the other, else `FALSCH`.
Bedingungswert bewerteUnsicherheit(const QIMRationalNumber& a, const QIMRationalNumber& b);

}  // namespace noktrarules_27_0

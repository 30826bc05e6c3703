#include "comp/noktrarules/values/basic/Datumsbestandteil.h"

#include <stdexcept>

#include "comp/base/Concat.h"

namespace noktrarules_27_0 {

const Datumsbestandteil& Datumsbestandteil::fuerZeichen(char zeichen) {
    switch (zeichen) {
        case 'J':
            return JAHR;
        case 'M':
            return MONAT;
        case 'T':
            return TAG;
        default:
            throw std::runtime_error(alvo::concat("Unerlaubte Eingabe ", zeichen));
    }
}

}  // namespace noktrarules_27_0

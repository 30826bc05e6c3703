#include "comp/noktrarules/format/verifier/ustid/UstIdNrValidatorBase.h"

#include <iterator>

#include "comp/noktrarules/format/verifier/Pruefziffern.h"
#include "comp/noktrarules/values/basic/Kalender.h"
#include "comp/noktrarules/values/basic/NichtVorhanden.h"
#include "comp/noktrarules/values/basic/Ziffern.h"

namespace noktrarules_27_0 {

std::vector<int> UstIdNrValidatorBase::toZiffern(std::string_view text) {
    std::vector<int> ziffern;
    if (istZiffernfolge(text)) {
        std::ranges::transform(text, std::back_inserter(ziffern), ziffernWert);
    }
    return ziffern;
}

int UstIdNrValidatorBase::luhnPruefziffer(std::string_view ziffern) {
    int summe = 0;
    bool verdoppeln = ziffern.size() % 2 == 1;  // So that the last digit is doubled.
    for (const int ziffer : toZiffern(ziffern)) {
        summe += verdoppeln ? luhnVerdopplung(ziffer) : ziffer;
        verdoppeln = !verdoppeln;
    }
    return zehnerErgaenzung(summe);
}

bool UstIdNrValidatorBase::istGeburtstag(int tag, int monat, int zweistelligesJahr) {
    return erzeugeDatum(tag, monat, ergaenzeJahrhundert(zweistelligesJahr)) != kNichtVorhanden;
}

}  // namespace noktrarules_27_0

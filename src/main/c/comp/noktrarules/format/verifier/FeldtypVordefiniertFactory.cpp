/*
 * Finds the verifier for the name of a predefined field type. A constant table pairs each name
 * with a function that fetches the verifier, and the lookup calls that function only for the
 * matching row. A new type needs a name in FeldtypNamen.h and a row in the table.
 */
#include "comp/noktrarules/format/verifier/FeldtypVordefiniertFactory.h"

#include <stdexcept>

#include "comp/base/Latin9.h"
#include "comp/noktrarules/format/verifier/BankVerifier.h"
#include "comp/noktrarules/format/verifier/EMailVerifier.h"
#include "comp/noktrarules/format/verifier/FeldtypNamen.h"
#include "comp/noktrarules/format/verifier/KennungVerifier.h"
#include "comp/noktrarules/format/verifier/KurzdatumVerifier.h"
#include "comp/noktrarules/format/verifier/StammdatenVerifier.h"
#include "comp/noktrarules/format/verifier/SteuernummerVerifier.h"
#include "comp/noktrarules/format/verifier/UStIdNrVerifier.h"

namespace noktrarules_27_0 {

namespace {

// Holds a function instead of a verifier, so the table can be a compile-time constant and fetches
// no verifier by itself.
struct Feldtyp {
    std::string_view name;
    const IFeldtypVordefiniert& (*getVerifier)();
};

// Wraps `getInstance` of each verifier in the one signature that `Feldtyp` can store.
template <typename Verifier>
const IFeldtypVordefiniert& instanz() {
    return Verifier::getInstance();
}

constexpr Feldtyp kFeldtypen[] = {
    {kTypIdNr, instanz<IdNrVerifier>},
    {kTypSteuernummer, instanz<SteuernummerVerifier>},
    {kTypBundesfinanzamtsnummer, instanz<BundesfinanzamtsnummerVerifier>},
    {kTypLaenderkuerzel, instanz<LaenderkuerzelVerifier>},
    {kTypUStIdNr, instanz<UStIdNrVerifier>},
    {kTypBundessteuernummer, instanz<BundessteuernummerVerifier>},
    {kTypEMail, instanz<EMailVerifier>},
    {kTypIban, instanz<IBANVerifier>},
    {kTypBic, instanz<BICVerifier>},
    {kTypDatumMMJJ, instanz<DatumMMJJVerifier>},
    {kTypDatumTTMMJJ, instanz<DatumTTMMJJVerifier>},
    {kTypDeutscheUStIdNr, instanz<DeutscheUStIdNrVerifier>},
    {kTypVerfahrenskennung, instanz<VerfahrenskennungVerifier>},
    {kTypRegistrierungsnummer, instanz<RegistrierungsnummerVerifier>},
};

}  // namespace

const FeldtypVordefiniertFactory& FeldtypVordefiniertFactory::getInstance() {
    // Built at the first call; the language makes sure that this happens once, even with several
    // threads.
    static const FeldtypVordefiniertFactory factory;
    return factory;
}

const IFeldtypVordefiniert& FeldtypVordefiniertFactory::getFeldtypVordefiniert(
    std::string_view typName) const {
    for (const Feldtyp& feldtyp : kFeldtypen) {
        if (feldtyp.name == typName) {
            return feldtyp.getVerifier();
        }
    }
    // An empty name ends here too, since no row has one.
    throw std::runtime_error("Ungültiger Vordefinierter Typ"_l9);
}

}  // namespace noktrarules_27_0

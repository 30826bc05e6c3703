/*
 * Keeps the data type apart from the message, so `what()` stays bare and `getText` puts the
 * context in front.
 */
#include "comp/noktrarules/control/api/Exceptions.h"

#include <utility>

#include "comp/base/Concat.h"
#include "comp/base/Latin9.h"

namespace noktrarules_27_0 {

NoktraRulesException::NoktraRulesException(std::string applikation, std::string veranlagungsJahr,
                                           std::string datenart, const std::string& meldung)
    : std::runtime_error(meldung),
      applikation_(std::move(applikation)),
      veranlagungsJahr_(std::move(veranlagungsJahr)),
      datenart_(std::move(datenart)) {}

std::string NoktraRulesException::getText() const {
    // The year comes last, unlike in the constructor: ("A", "2020", "B", "x") gives "Fehler für
    // Applikation <A> Datenart <B> VeranlagungsJahr <2020>: x".
    return alvo::concat("Fehler für Applikation <"_l9, applikation_, "> Datenart <", datenart_,
                        "> VeranlagungsJahr <", veranlagungsJahr_, ">: ", what());
}

}  // namespace noktrarules_27_0

/*
 * Maps a plug-in result code to an exit status and a short text by searching one table. Several
 * codes share a status, so the shell learns only the kind of result, while the text tells the
 * cases apart.
 */
#include "host/cli/Outcome.h"

#include "host/api/ResultCodes.h"

namespace alvo::host {

namespace {

using namespace plugin2::iface;

// Hints count as accepted and give status 0. A code without a row here is reported as an unknown
// failure. The texts are literals, so the views in a copied `Outcome` stay valid.
constexpr Outcome kOutcomes[] = {
    {kOk, kExitAccepted, "success"},
    {kNurHinweise, kExitAccepted, "accepted, with hints"},
    {kPlausibilitaetsfehler, kExitImplausible, "the return has plausibility errors"},
    {kAllgemeinerFehler, kExitFailure, "general failure"},
    {kKeineAuswahllisten, kExitFailure, "there is no such select list for this data type"},
    {kNutzdatenInFalscherForm, kExitFailure, "the payload is not in the expected form"},
    {kNichtUnterstuetzt, kExitFailure, "the plug-in does not offer this operation"},
    {kInternerFehler, kExitFailure, "internal error"},
    {kTicketMehrfach, kExitFailure, "a payload ticket occurs twice"},
    {kHeaderVersionUneinheitlich, kExitFailure, "the blocks' header versions differ"},
    {kBundeslandUneinheitlich, kExitFailure, "the blocks' recipients lie in different federal states"},
    {kXmlNichtLesbar, kExitFailure, "the transfer document or a payload cannot be read"},
    {kEingefuegtesFeld, kExitFailure, "the payload holds a field that only the tax office may insert"},
    {kMehrereNutzdaten, kExitFailure, "a block holds more than one payload"},
    {kKeinDatenTeil, kExitFailure, "the transfer document has no data part"},
    {kPdfNichtSchreibbar, kExitFailure, "the PDF file cannot be created or written"},
};

}  // namespace

Outcome outcomeOf(int code) {
    for (const Outcome& outcome : kOutcomes) {
        if (outcome.code == code) {
            return outcome;
        }
    }
    // Keeps the unknown number, so that it can still be shown to the user.
    return {code, kExitFailure, "a result code that this host does not know"};
}

}  // namespace alvo::host

#include "comp/noktrarules/format/verifier/EMailVerifier.h"

#include "comp/noktrarules/values/basic/Regex.h"

namespace noktrarules_27_0 {

int EMailVerifier::pruefe(const std::string& wert, const IDefdatenSteuernummer*) const {
    // Only single characters repeat, so a long value costs linear time and no stack.
    const Regex& muster = Regex::cached(R"([a-zA-Z0-9._%+-]+@[a-zA-Z0-9.-]+\.[a-zA-Z]{2,13})");
    return muster.matches(wert) ? FehlerIds::kGueltig : FehlerIds::kEMailUngueltig;
}

}  // namespace noktrarules_27_0

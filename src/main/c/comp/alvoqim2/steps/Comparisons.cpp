#include "comp/alvoqim2/steps/Comparisons.h"

#include "comp/alvoqim2/Log.h"
#include "comp/util/Conversions.h"
#include "comp/util/StringHelpers.h"

namespace alvo::qim2 {

namespace {

/// The first block's recipient may be logged once for every other block.
constexpr std::size_t kMaxLaengeImLog = 100;

/// Needs `defdaten` only for a tax office, and throws `boost::bad_lexical_cast` if that has no number.
std::string landVon(const QIMDaten& block, const iface::IDefdaten* defdaten) {
    const std::string_view empfaenger = block.getEmpfaengerGetrimmt();
    if (!block.gehtAnFinanzamt()) {
        return std::string(empfaenger);
    }
    return defdaten->getLandesEmpfaenger(util::stringTo<int>(util::left(empfaenger, kLandStellen)));
}

}  // namespace

int CompareBundesland::compare(const VerarbeitungsKontext& kontext, const QIMDaten& referenz,
                               const QIMDaten& anderer) const {
    if ((referenz.gehtAnFinanzamt() || anderer.gehtAnFinanzamt()) && verlangeDefdaten(kontext) == nullptr) {
        return iface::kInternerFehler;
    }
    try {
        const std::string land = landVon(anderer, kontext.getDefdaten());
        if (land == landVon(referenz, kontext.getDefdaten())) {
            return iface::kOk;
        }
    } catch (const boost::bad_lexical_cast&) {
        // Passes: whether a recipient fits its block is for `CheckStNr` to judge.
        log(Level::Error, "Ein angegebender Empfaenger ist nicht numerisch (",
            util::left(referenz.getEmpfaengerGetrimmt(), kMaxLaengeImLog), "\" oder: \"",
            anderer.getEmpfaengerGetrimmt(), ')');
        return iface::kOk;
    }
    log(Level::Error, "Die angegebenen Werte \"", referenz.getEmpfaengerGetrimmt(), "\" und: \"",
        anderer.getEmpfaengerGetrimmt(), "\" im Empfaenger gehoeren nicht zum selben Bundesland");
    return fehlercode_;
}

int CompareContent::compare(const VerarbeitungsKontext& /*kontext*/, const QIMDaten& referenz,
                            const QIMDaten& anderer) const {
    const std::string& soll = (referenz.*getter_)();
    const std::string& ist = (anderer.*getter_)();
    if (soll == ist) {
        return iface::kOk;
    }
    log(Level::Error, "Die angegebenen Werte \"", soll, "\" und: \"", ist, "\" in ", name_,
        " sind nicht einheitlich");
    return fehlercode_;
}

}  // namespace alvo::qim2

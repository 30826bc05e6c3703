#pragma once

#include <memory>

#include "comp/noktrarules/control/api/IQIValidator.h"

namespace noktrarules_27_0 {
class IMetaDataValidierung;
}

namespace alvo_ustva_2015 {

class Meta_alvo_ustva_2015;
class R_alvo_ustva_2015;

/// The rule set of the 2015 VAT advance return, as the rest of the plug-in uses it. Nothing is built before
/// first use, and nothing of one run survives into the next.
///
/// A run that fails is logged at error level and its exception passed on. With the logger's debug level on,
/// every run is recorded there as a test case.
class QIValidator_alvo_ustva_2015 : public noktrarules_27_0::IQIValidator {
public:
    QIValidator_alvo_ustva_2015();
    ~QIValidator_alvo_ustva_2015() override;

    void checkAll(const noktrarules_27_0::IDaten& daten,
                  const noktrarules_27_0::ApplikationsBedingungen& applikationsBedingungen,
                  noktrarules_27_0::IErgebnis& ergebnis, const noktrarules_27_0::ValidierungsModus& modus,
                  noktrarules_27_0::ILogger& logger) override;

    void check(const noktrarules_27_0::IDaten& daten,
               const noktrarules_27_0::PIIdentifierMenge& relevanteFelder,
               const noktrarules_27_0::ApplikationsBedingungen& applikationsBedingungen,
               noktrarules_27_0::IErgebnis& ergebnis, const noktrarules_27_0::ValidierungsModus& modus,
               noktrarules_27_0::ILogger& logger) override;

    const noktrarules_27_0::IMetaDatenartVZApp* getMetaDaten() override;
    boost::any getParameter(const std::string& schluessel) const override;

private:
    struct Auftrag;

    void initialisiere();
    void checkAllGeschuetzt(const Auftrag& auftrag, noktrarules_27_0::IErgebnis& ergebnis);
    void checkGeschuetzt(const Auftrag& auftrag, noktrarules_27_0::IErgebnis& ergebnis);

    const Meta_alvo_ustva_2015* meta_ = nullptr;
    const noktrarules_27_0::IMetaDataValidierung* metaDataValidierung_ = nullptr;
    std::unique_ptr<R_alvo_ustva_2015> regeln_;  ///< Null until the set-up has succeeded.
};

}  // namespace alvo_ustva_2015

#pragma once

#include <memory>

#include "comp/noktrarules/control/api/IQIValidator.h"

namespace noktrarules_27_0 {
class IMetaDataValidierung;
}

namespace alvo_ustva_2015 {

namespace rules = noktrarules_27_0;

class Meta_alvo_ustva_2015;
class R_alvo_ustva_2015;

/// The rule set of the 2015 VAT advance return, as the rest of the plug-in uses it. Nothing is built before
/// first use, and nothing of one run survives into the next.
///
/// A run that fails is logged at error level and its exception passed on. With the logger's debug level on,
/// every run is recorded there as a test case.
class QIValidator_alvo_ustva_2015 : public rules::IQIValidator {
public:
    QIValidator_alvo_ustva_2015();
    ~QIValidator_alvo_ustva_2015() override;

    void checkAll(const rules::IDaten& daten, const rules::ApplikationsBedingungen& applikationsBedingungen,
                  rules::IErgebnis& ergebnis, const rules::ValidierungsModus& modus,
                  rules::ILogger& logger) override;

    void check(const rules::IDaten& daten, const rules::PIIdentifierMenge& relevanteFelder,
               const rules::ApplikationsBedingungen& applikationsBedingungen, rules::IErgebnis& ergebnis,
               const rules::ValidierungsModus& modus, rules::ILogger& logger) override;

    const rules::IMetaDatenartVZApp* getMetaDaten() override;
    boost::any getParameter(const std::string& schluessel) const override;

private:
    void initialisiere();

    void checkAllGeschuetzt(const rules::IDaten& daten,
                            const rules::ApplikationsBedingungen& applikationsBedingungen,
                            rules::IErgebnis& ergebnis, const rules::ValidierungsModus& modus,
                            rules::ILogger& logger);
    void checkGeschuetzt(const rules::IDaten& daten, const rules::PIIdentifierMenge& relevanteFelder,
                         const rules::ApplikationsBedingungen& applikationsBedingungen,
                         rules::IErgebnis& ergebnis, const rules::ValidierungsModus& modus,
                         rules::ILogger& logger);

    const Meta_alvo_ustva_2015* meta_ = nullptr;
    const rules::IMetaDataValidierung* metaDataValidierung_ = nullptr;
    std::unique_ptr<R_alvo_ustva_2015> regeln_;  ///< Null until the set-up has succeeded.
};

}  // namespace alvo_ustva_2015

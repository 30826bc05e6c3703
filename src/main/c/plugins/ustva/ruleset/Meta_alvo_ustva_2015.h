#pragma once

#include <string_view>
#include <vector>

#include "comp/noktrarules/meta/model/MetaDatenartVZApp.h"
#include "comp/noktrarules/meta/required/IdentifierMuster.h"

namespace alvo_ustva_2015 {

/// The meta data of the return: the data type that is built from the field catalogue, with its required
/// fields and the characters that a value may hold.
class Meta_alvo_ustva_2015 final : public noktrarules_27_0::IMetaDatenartVZApp {
public:
    /// Built by the first call, and kept until the library is unloaded.
    static const Meta_alvo_ustva_2015* getInstanz();

    /// Builds nothing. An unknown key throws `std::runtime_error`.
    static boost::any getParameter(const std::string& schluessel);

    const std::set<std::string>* getErlaubteSchluessel() const override {
        return datenart_.getErlaubteSchluessel();
    }
    const std::string& getName() const override { return datenart_.getName(); }
    const boost::any& getWert(const std::string& schluessel) const override {
        return datenart_.getWert(schluessel);
    }
    boost::any getWertParams(const std::string& schluessel,
                             const std::vector<boost::any>& parameter) const override {
        return datenart_.getWertParams(schluessel, parameter);
    }

    const noktrarules_27_0::IMetaDataValidierung* getMetaDataValidierung() const {
        return datenart_.getMetaDataValidierung();
    }

private:
    Meta_alvo_ustva_2015();

    noktrarules_27_0::MetaDatenartVZApp datenart_;
};

/// Patterns joined by ";". Empty parts are skipped.
std::vector<noktrarules_27_0::IdentifierMuster> parseIdentifierMusterListe(std::string_view text);

}  // namespace alvo_ustva_2015

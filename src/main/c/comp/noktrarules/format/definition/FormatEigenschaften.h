#pragma once

#include <algorithm>
#include <initializer_list>
#include <string_view>
#include <vector>

#include <boost/any.hpp>

namespace noktrarules_27_0 {

/// The properties that a format answers by key.
class FormatEigenschaften {
public:
    struct Eintrag {
        std::string_view schluessel;  ///< A literal.
        boost::any wert;
    };

    FormatEigenschaften(std::initializer_list<Eintrag> eintraege) : eintraege_(eintraege) {}

    const boost::any& get(std::string_view schluessel, const boost::any& sonst) const {
        const auto eintrag = std::ranges::find(eintraege_, schluessel, &Eintrag::schluessel);
        return eintrag != eintraege_.end() ? eintrag->wert : sonst;
    }

private:
    std::vector<Eintrag> eintraege_;
};

}  // namespace noktrarules_27_0

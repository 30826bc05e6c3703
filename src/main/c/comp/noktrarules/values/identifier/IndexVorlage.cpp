#include "comp/noktrarules/values/identifier/IndexVorlage.h"

#include <boost/lexical_cast/bad_lexical_cast.hpp>

#include "comp/noktrarules/values/basic/StringHelper.h"
#include "comp/noktrarules/values/identifier/IdentifierHelper.h"

namespace noktrarules_27_0 {

namespace {

constexpr std::string_view kTokenOhneUsb = "-2";

void setzeGrenzen(IndexKombinationen& kombinationen, std::size_t position, std::int32_t von,
                  std::int32_t bis) {
    kombinationen.setzeUntergrenze(position, von);
    kombinationen.setzeObergrenze(position, bis);
}

}  // namespace

IndexVorlage::IndexVorlage(std::span<const std::string> tokens)
    : grenzen_(IndexListe(tokens.size()), IndexListe(tokens.size())) {
    for (std::size_t position = 0; position < tokens.size(); ++position) {
        const std::string_view token = tokens[position];
        if (token == kTokenAktuelleZeile) {
            positionenAusZeile_.push_back(position);
            brauchtZeile_ = true;
        } else if (token == kTokenOhneUsb) {
            setzeGrenzen(grenzen_, position, kNichtVorhanden, kNichtVorhanden);
            brauchtZeile_ |= position > 0;
        } else {
            // Without a "-" both parts are the whole token.
            const std::int32_t von = zuIntStrikt(token.substr(0, token.find('-')));
            const std::int32_t bis = zuIntStrikt(token.substr(token.rfind('-') + 1));
            setzeGrenzen(grenzen_, position, von, bis);
            hatBereich_ |= von != bis;
        }
    }
}

IndexKombinationen IndexVorlage::fuerZeile(IndexSicht zeile) const {
    IndexKombinationen kombinationen = grenzen_;
    for (const std::size_t position : positionenAusZeile_) {
        const std::int32_t index = indexAn(zeile, position);
        setzeGrenzen(kombinationen, position, index, index);
    }
    return kombinationen;
}

IndexKombinationen IndexVorlage::ohneZeile() const {
    if (brauchtZeile_) {
        throw boost::bad_lexical_cast();
    }
    return grenzen_;
}

IndexKombinationen erzeugeIndexKombinationen(const std::vector<std::string>& tokens) {
    return IndexVorlage(tokens).ohneZeile();
}

IndexKombinationen erzeugeIndexKombinationen(const std::vector<std::string>& tokens,
                                             const IndexListe& zeile) {
    return IndexVorlage(tokens).fuerZeile(zeile);
}

}  // namespace noktrarules_27_0

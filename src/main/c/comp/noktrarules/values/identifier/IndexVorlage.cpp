/*
 * Reads index tokens once into bounds and derives the index rows for a given current row from
 * them. The constructor notes which positions take their index from that row, and whether a row is
 * needed at all. `fuerZeile` fills those positions in a copy, while `ohneZeile` hands the bounds
 * out only if no token depends on a row. The free functions build a template for a single use.
 */
#include "comp/noktrarules/values/identifier/IndexVorlage.h"

#include <stdexcept>
#include <utility>

#include <boost/lexical_cast/bad_lexical_cast.hpp>

#include "comp/base/Concat.h"
#include "comp/base/Latin9.h"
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

std::runtime_error ungueltigerIndex(std::string_view token) {
    return std::runtime_error(alvo::concat("Fehlerhafte Codeerzeugung: Ungültiger Index <"_l9, token, '>'));
}

/// "3", or "1-4" from 1 to 4.
std::pair<std::int32_t, std::int32_t> liesBereich(std::string_view token) {
    // In "1-4" the minus splits off "1" and "4". Without one, `npos + 1` wraps to 0, which makes
    // the second part start at the beginning.
    try {
        // Without a "-" both parts are the whole token.
        return {zuIntStrikt(token.substr(0, token.find('-'))),
                zuIntStrikt(token.substr(token.rfind('-') + 1))};
    } catch (const boost::bad_lexical_cast&) {
        throw ungueltigerIndex(token);
    }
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
            const auto [von, bis] = liesBereich(token);
            setzeGrenzen(grenzen_, position, von, bis);
            // "3-3" is not a range and still counts as a fixed index.
            hatBereich_ |= von != bis;
        }
    }
}

IndexKombinationen IndexVorlage::fuerZeile(IndexSicht zeile) const {
    // Works on a copy, so the template can serve any number of rows. Tokens "1", "1-4", "e" with
    // row 1,2,7 give 1, 1-4 and 7, which is four rows.
    IndexKombinationen kombinationen = grenzen_;
    for (const std::size_t position : positionenAusZeile_) {
        const std::int32_t index = indexAn(zeile, position);
        setzeGrenzen(kombinationen, position, index, index);
    }
    return kombinationen;
}

IndexKombinationen IndexVorlage::ohneZeile() const {
    if (brauchtZeile_) {
        throw std::runtime_error(
            "Fehlerhafte Codeerzeugung: Eine Feldreferenz mit Indices der aktuellen Zeile ist ohne Zeile "
            "aufgerufen worden.");
    }
    return grenzen_;
}

std::int32_t liesIndex(std::string_view token) {
    try {
        // Not split at a minus, so "-2" is read as a negative number here.
        return zuIntStrikt(token);
    } catch (const boost::bad_lexical_cast&) {
        throw ungueltigerIndex(token);
    }
}

IndexKombinationen erzeugeIndexKombinationen(const std::vector<std::string>& tokens) {
    return IndexVorlage(tokens).ohneZeile();
}

IndexKombinationen erzeugeIndexKombinationen(const std::vector<std::string>& tokens,
                                             const IndexListe& zeile) {
    return IndexVorlage(tokens).fuerZeile(zeile);
}

}  // namespace noktrarules_27_0

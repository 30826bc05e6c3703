/*
 * Binds a reference template to a current row and narrows the resulting index ranges to what the
 * run holds. A text is read once through `ReferenzVorlage::fuer`; each `FeldReferenz` then has its
 * own bounds but only points to the template's name, so the template must outlive it. The
 * narrowing methods change these bounds in place and report whether they did anything.
 * `nichtRelevantFuerTeilpruefung` judges the bounds as they stand at the time of the call.
 */
#include "comp/noktrarules/values/operators/FeldReferenz.h"

#include <stdexcept>

#include "comp/base/Concat.h"
#include "comp/noktrarules/control/context/RuntimeKontext.h"
#include "comp/noktrarules/values/basic/EinmalGelesen.h"
#include "comp/noktrarules/values/basic/StringHelper.h"
#include "comp/noktrarules/values/identifier/IndexMaske.h"

namespace noktrarules_27_0 {

namespace {

ReferenzVorlage liesReferenz(std::string_view text) {
    const std::vector<std::string> teile = split(text, '@');
    if (teile.size() < 2) {
        throw std::runtime_error(alvo::concat("Die Feldreferenz '", text, "' hat keine Indices."));
    }
    // "Kz35@1@1-9" gives the name "Kz35" and the tokens "1" and "1-9". `IndexVorlage` keeps no
    // view of them, so `teile` may go.
    return {teile.front(), IndexVorlage(std::span(teile).subspan(1))};
}

// Whether the pattern names one index where the reference spans several, so that it speaks for
// only some of the rows.
bool legtBereichFest(const IdentifierImpl& muster, const FeldReferenz& referenz) {
    IndexListe zeile;
    erzeugeIndexZeile(muster, zeile);
    for (std::size_t position = 0; position < zeile.size(); ++position) {
        if (zeile[position] != kBeliebigerIndex && referenz.istBereich(position)) {
            return true;
        }
    }
    return false;
}

}  // namespace

const ReferenzVorlage& ReferenzVorlage::fuer(std::string_view text) {
    return einmalGelesen<liesReferenz>(text);
}

FeldReferenz::FeldReferenz(std::string_view text, const IndexListe& zeile)
    : FeldReferenz(ReferenzVorlage::fuer(text), zeile) {}

FeldReferenz::FeldReferenz(const ReferenzVorlage& vorlage, IndexSicht zeile)
    : name_(&vorlage.name),
      kombinationen_(zeile.empty() ? vorlage.indices.ohneZeile() : vorlage.indices.fuerZeile(zeile)) {}

IdentifierImpl FeldReferenz::zuIdentifier() const {
    return IdentifierImpl(IdentifierSicht(*name_, getUntergrenzen()));
}

bool FeldReferenz::istBereich(std::size_t position) const {
    // A position beyond the reference is no range; the pattern's row may be the longer one.
    return position < anzahlPositionen() &&
           getUntergrenzen()[position] < kombinationen_.getObergrenzen()[position];
}

// Ignores the old range, where `IndexKombinationen::fixiere` would refuse a value outside it.
void FeldReferenz::setzeIndex(std::size_t position, std::int32_t wert) {
    kombinationen_.setzeUntergrenze(position, wert);
    kombinationen_.setzeObergrenze(position, wert);
}

void FeldReferenz::setzeIndizes(IndexSicht zeile) {
    // Positions behind a shorter row keep their range.
    for (std::size_t position = 0; position < zeile.size(); ++position) {
        setzeIndex(position, zeile[position]);
    }
}

bool FeldReferenz::begrenzeObergrenze(std::size_t position, std::int32_t wert) {
    return kombinationen_.begrenzeObergrenze(position, wert);
}

bool FeldReferenz::begrenzeUsb(const RuntimeKontext& kontext) {
    return begrenzeObergrenze(0, kontext.getMaxIndex(0));
}

bool FeldReferenz::begrenzeLetzte(const RuntimeKontext& kontext) {
    // Relies on at least one position, which `liesReferenz` ensures.
    return begrenzeObergrenze(anzahlPositionen() - 1, kontext.getMaxLetzterIndex());
}

bool FeldReferenz::begrenze(const RuntimeKontext& kontext, const IndexMaske& maske, std::size_t start) {
    bool begrenzt = maske.letzteGesetzt() && begrenzeLetzte(kontext);
    for (std::size_t position = start; position + 1 < anzahlPositionen(); ++position) {
        // `|=` evaluates its right side even after a success, so no position is left out. The last
        // one is excluded here because it has its own mask bit and maximum.
        begrenzt |= maske.istGesetzt(position) && begrenzeObergrenze(position, kontext.getMaxIndex(position));
    }
    return begrenzt;
}

bool FeldReferenz::begrenzeAufKombinationen(const RuntimeKontext& kontext) {
    // Counts the rows of the present bounds, so narrowing beforehand can make the filter
    // unnecessary. The filter belongs to the context, which must outlive its use.
    return kombinationen_.setzeFilterWennZuViele(&kontext.getRelevanteIndexkombinationen());
}

bool FeldReferenz::nichtRelevantFuerTeilpruefung(const RuntimeKontext& kontext) const {
    // The first row stands for the reference here; the patterns below then find ranges that are
    // only partly covered.
    if (!istRelevantInTeilpruefung({*name_, getUntergrenzen()}, kontext)) {
        return true;
    }
    const auto legtFest = [this](const IdentifierImpl& muster) { return legtBereichFest(muster, *this); };
    return std::ranges::any_of(kontext.getRelevanteIdentifierNachName().at(*name_), legtFest);
}

}  // namespace noktrarules_27_0

/*
 * Checks the rows of a form for order, gaps and duplicates. The duplicate check collects the
 * values of each row, compares the rows pairwise and stores the outcome in sets owned by the
 * caller, which later calls for other rows only look up. The gap checks gather the filled indices
 * in a set and hand it to istLueckenlos. The order check compares a row with the one directly
 * before it.
 */
#include <stdexcept>

#include "comp/noktrarules/control/context/RuntimeKontext.h"
#include "comp/noktrarules/format/definition/FormatDefinitionZahl.h"
#include "comp/noktrarules/values/operators/FeldDurchlauf.h"

namespace noktrarules_27_0 {

namespace {

/// Where the line stands among an identifier's indices; in an index row it is one further on.
constexpr std::size_t kEbeneDerZeile = 1;

// Bit in the caller's flags which says that both row sets are already filled.
constexpr std::uint32_t kZeilenBewertet = 1;

/// Also true for the empty set.
bool istLueckenlos(const std::set<std::int32_t>& indices) {
    // For distinct indices from 1 up, the largest equals the count exactly when none is missing:
    // {1, 2, 3} gives 3 and 3, {1, 3} gives 3 and 2.
    return indices.empty() || *indices.rbegin() == std::ssize(indices);
}

/// Whether the rows have the same fields filled, with the same values.
template <typename Werte>
bool sindGleich(const Werte& a, const Werte& b) {
    if (a.size() != b.size()) {
        throw std::runtime_error("Die verglichenen Zeilen stammen aus verschiedenen Feldlisten.");
    }
    return std::ranges::equal(a, b, [](const auto& links, const auto& rechts) {
        // Two unfilled fields count as equal whatever value they carry; a filled and an unfilled
        // one never do.
        return links.second == rechts.second && (!links.second || links.first == rechts.first);
    });
}

bool hatFeld(const Zeilenwerte& werte, bool gefuellt) {
    const auto passt = [gefuellt](const auto& wert) { return wert.second == gefuellt; };
    return std::ranges::any_of(werte.texte, passt) || std::ranges::any_of(werte.zahlen, passt);
}

}  // namespace

Bedingungswert RuntimeController::zeilenNichtAufsteigend(const IndexListe& zeile,
                                                         const FeldListe& felder) const {
    if (logger_->isDebugEnabled()) {
        logger_->debug("zeilenNichtAufsteigend");
    }
    // In an index row the line number stands at position 2, so the row needs at least three
    // entries.
    const std::int32_t nummer = indexAn(zeile, kEbeneDerZeile + 1);
    // The first row has no predecessor, and a row without values can't be out of order.
    if (nummer == 1 || keinWertVorhanden(zeile, felder) == WAHR) {
        return WAHR;
    }
    // Only the direct predecessor counts: if row 3 is filled and row 2 is empty, the result is
    // UNSICHER even when row 1 is filled.
    return alleLeer({zeile[0], zeile[1], nummer - 1}, felder) ? UNSICHER : WAHR;
}

bool RuntimeController::alleLeer(const IndexListe& zeile, const FeldListe& felder) const {
    for (const Instanz& instanz : FeldDurchlauf(*this, zeile, felder, ersteZeile)) {
        if (!instanz.istLeer()) {
            return false;
        }
    }
    return true;
}

// The first call judges all rows, later calls just look up their own. The two sets and the flags
// therefore belong together and must be kept between calls; while the bit is set, other values for
// `felder` and `start` have no effect.
Bedingungswert RuntimeController::zeilenwerteEindeutig(const IndexListe& zeile, const FeldListe& felder,
                                                       std::size_t start, ZeilenMenge& nullZeilen,
                                                       ZeilenMenge& unsichereZeilen,
                                                       std::uint32_t& flags) const {
    if ((flags & kZeilenBewertet) == 0) {
        bewerteZeilenwerte(felder, erzeugeKombinationenAb(zeile, start), nullZeilen, unsichereZeilen);
        flags |= kZeilenBewertet;
    }
    // A row can be in both sets, for it may clash with several others. Asking for the certain
    // clash first lets FALSCH win.
    if (nullZeilen.contains(zeile)) {
        return FALSCH;
    }
    return unsichereZeilen.contains(zeile) ? UNSICHER : WAHR;
}

// Compares each row that has values with the earlier ones. Both rows of a clashing pair are
// recorded, so if rows 1 and 3 are the same, each of them is reported.
void RuntimeController::bewerteZeilenwerte(const FeldListe& felder, const IndexKombinationen& zeilen,
                                           ZeilenMenge& nullZeilen, ZeilenMenge& unsichereZeilen) const {
    std::vector<std::pair<IndexListe, Zeilenwerte>> bisherige;
    for (IndexKombinationsIterator cursor = zeilen.begin(); cursor.isGueltig();) {
        IndexListe zeile = cursor.next();
        Zeilenwerte werte = sammleZeilenwerte(zeile, felder);
        // Rows without values are not kept for comparison either, so blank rows are no duplicates
        // of each other.
        if (werte.isLeer()) {
            continue;
        }
        for (const auto& [fruehereZeile, fruehereWerte] : bisherige) {
            if (const Bedingungswert urteil = vergleicheZeilenwerte(werte, fruehereWerte); urteil != WAHR) {
                (urteil == FALSCH ? nullZeilen : unsichereZeilen).insert({fruehereZeile, zeile});
            }
        }
        // Moving is possible only here, after the loop above has finished reading both objects.
        bisherige.emplace_back(std::move(zeile), std::move(werte));
    }
}

Zeilenwerte RuntimeController::sammleZeilenwerte(const IndexListe& zeile, const FeldListe& felder) const {
    Zeilenwerte werte;
    for (const Instanz& instanz : FeldDurchlauf(*this, zeile, felder, ersteZeile)) {
        // A single instance that is not relevant takes the whole row out of the comparison.
        if (!instanz.istRelevant()) {
            return {};
        }
        // Number fields are kept as numbers, so that they are compared by value and not by
        // spelling.
        if (isZahlFeld(meta_, instanz.identifier.name)) {
            werte.zahlen.emplace_back(QIMRationalNumber(instanz.wert), instanz.hatWert());
        } else {
            werte.texte.emplace_back(instanz.wert, instanz.hatWert());
        }
    }
    return hatFeld(werte, true) ? werte : Zeilenwerte();
}

Bedingungswert RuntimeController::vergleicheZeilenwerte(const Zeilenwerte& a, const Zeilenwerte& b) {
    // The tests for empty rows must come first: an empty row has no entries, and sindGleich would
    // throw because of the different sizes.
    if (!hatFeld(a, true) || b.isLeer() || !sindGleich(a.texte, b.texte) || !sindGleich(a.zahlen, b.zahlen)) {
        return WAHR;
    }
    // Equal rows are a certain clash only when complete. ("A", 5) twice gives FALSCH; ("A",
    // unfilled) twice gives UNSICHER, as the open field could still tell them apart. Looking at
    // `a` is enough, since both have the same fields filled by now.
    return hatFeld(a, false) ? UNSICHER : FALSCH;
}

// A gap gives WAHR and an unbroken run gives UNSICHER: rows {1, 3} are WAHR, rows {1, 2} UNSICHER.
// Without any filled row, or with an instance that is not relevant, the result is WAHR as well.
Bedingungswert RuntimeController::zeilenLueckenhaft(const IndexListe& zeile, const FeldListe& felder) const {
    std::set<std::int32_t> gefuellt;
    for (const Instanz& instanz : FeldDurchlauf(*this, zeile, felder, alleZeilen)) {
        if (!instanz.istRelevant()) {
            return WAHR;
        }
        if (instanz.hatWert()) {
            gefuellt.insert(indexAn(instanz.identifier.indices, kEbeneDerZeile));
        }
    }
    return !gefuellt.empty() && istLueckenlos(gefuellt) ? UNSICHER : WAHR;
}

Bedingungswert RuntimeController::usbIndizesLueckenlos(std::string_view name) const {
    const RuntimeKontext::BelegteZeilen* zeilen = kontext_->findeFeldWerte(name);
    if (zeilen == nullptr || indexMaske_.isAktiv()) {
        return WAHR;
    }
    // The gap test runs on the translated numbers and not on the indices under which values are
    // stored. Indices without a translation are left out.
    std::set<std::int32_t> usbNummern;
    for (const auto& [usbIndex, usbNummer] : kontext_->getUebersetzung().getIndexZuordnung()) {
        if (zeilen->contains(usbIndex)) {
            usbNummern.insert(usbNummer);
        }
    }
    return istLueckenlos(usbNummern) ? WAHR : UNSICHER;
}

// An active index mask settles the matter before any index is collected.
Bedingungswert RuntimeController::indizesLueckenlos(std::string_view name, std::int32_t usbIndex) const {
    return indexMaske_.isAktiv() || istLueckenlos(belegteIndices(name, usbIndex)) ? WAHR : UNSICHER;
}

}  // namespace noktrarules_27_0

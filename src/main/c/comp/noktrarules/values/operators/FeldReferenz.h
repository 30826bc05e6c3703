#pragma once

#include "comp/noktrarules/values/identifier/IdentifierImpl.h"
#include "comp/noktrarules/values/identifier/IndexVorlage.h"

namespace noktrarules_27_0 {

class IndexMaske;
class RuntimeKontext;

/// An identifier text as read, before it meets a row.
struct ReferenzVorlage {
    /// Kept for good, so `text` must not come from a payload. A text without index tokens, and a bad token,
    /// throw `std::runtime_error`.
    static const ReferenzVorlage& fuer(std::string_view text);

    std::string name;
    IndexVorlage indices;
};

/// Yields the index rows of a reference.
class FeldReferenzIterator {
public:
    FeldReferenzIterator(std::string name, const IndexKombinationen& kombinationen)
        : name_(std::move(name)), cursor_(kombinationen) {}

    const std::string& getName() const { return name_; }
    bool hasNext() const { return cursor_.isGueltig(); }
    IndexListe next() { return cursor_.next(); }

private:
    std::string name_;
    IndexKombinationsIterator cursor_;
};

/// A field and the index rows that an identifier text covers when a rule stands in a given row.
///
/// The `begrenze` operations cut its ranges down to what the payload holds, and say whether that changed
/// anything. The first row always stays.
class FeldReferenz {
public:
    /// Reads the text with `ReferenzVorlage::fuer`. The token "e" without a row, or beyond it, throws
    /// `std::runtime_error`.
    explicit FeldReferenz(std::string_view text, const IndexListe& zeile = {});
    FeldReferenz(const ReferenzVorlage& vorlage, IndexSicht zeile);

    const std::string& getName() const { return *name_; }
    const IndexKombinationen& getKombinationen() const { return kombinationen_; }
    IndexSicht getUntergrenzen() const { return kombinationen_.getUntergrenzen(); }

    /// The identifier of the first row.
    IdentifierImpl zuIdentifier() const;

    /// Later changes of the reference do not reach the iterator.
    FeldReferenzIterator begin() const { return {*name_, kombinationen_}; }

    std::int64_t anzahlZeilen() const { return kombinationen_.anzahl(); }
    std::size_t anzahlPositionen() const { return kombinationen_.anzahlPositionen(); }
    bool istUsbBereich() const { return istBereich(0); }
    bool istBereich(std::size_t position) const;

    /// Whatever the bounds were. A position that the reference lacks throws `std::runtime_error`.
    void setzeIndex(std::size_t position, std::int32_t wert);
    void setzeIndizes(IndexSicht zeile);

    bool begrenzeObergrenze(std::size_t position, std::int32_t wert);
    bool begrenzeUsb(const RuntimeKontext& kontext);
    bool begrenzeLetzte(const RuntimeKontext& kontext);

    /// The last position and those from `start` on, as far as the mask leaves them free.
    bool begrenze(const RuntimeKontext& kontext, const IndexMaske& maske, std::size_t start);

    /// Beyond `MAX_KOMBINATIONEN` rows, skips those without values.
    bool begrenzeAufKombinationen(const RuntimeKontext& kontext);

    /// Whether the partial check cannot judge the reference: its first instance is faulty or not checked, or
    /// it ranges over a position that the check fixes.
    bool nichtRelevantFuerTeilpruefung(const RuntimeKontext& kontext) const;

private:
    const std::string* name_;
    IndexKombinationen kombinationen_;
};

}  // namespace noktrarules_27_0

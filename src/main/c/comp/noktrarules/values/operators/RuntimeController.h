#pragma once

#include "comp/noktrarules/control/support/ValidationLogger.h"
#include "comp/noktrarules/values/basic/QIMDate.h"
#include "comp/noktrarules/values/basic/Vergleiche.h"
#include "comp/noktrarules/values/identifier/IdentifierImpl.h"
#include "comp/noktrarules/values/identifier/IndexMaske.h"
#include "comp/noktrarules/values/operators/FeldListe.h"
#include "comp/noktrarules/values/operators/OperandTypen.h"

namespace noktrarules_27_0 {

namespace BedingungsOperatorHelper {
class Combiner;
}

class FeldReferenz;
class IErgebnis;
class IndexKombinationen;
class Regex;
class RuntimeKontext;
class ValidierungsModus;

enum WertStatus : std::int32_t {
    kHatWert = 0,
    kOhneWert = 1,
    kNichtRelevant = 2,
};

/// What a rule evaluates its condition with: the values of one run and the operators on them.
///
/// `zeile` is the index row that the rule stands in; the token "e" of a reference takes its index from there.
/// An instance is one identifier that a reference covers.
///
/// An instance is not relevant when its value failed the formal check or a partial check leaves it out. That
/// never makes a rule report: an operator either skips the instance or gives up, a condition with `WAHR` and
/// a value marked as not relevant. Missing and unreadable values become flags too; what throws is a fault of
/// the rule, such as a row that is too short (`std::runtime_error`).
///
/// Many conditions answer `UNSICHER` where they simply are not fulfilled; rules ask only for `WAHR`.
class RuntimeController {
public:
    /// Borrows everything.
    RuntimeController(IErgebnis* ergebnis, RuntimeKontext* kontext, ValidationLogger* logger,
                      const ValidierungsModus* modus, const IMetaDataValidierung* meta)
        : meta_(meta), ergebnis_(ergebnis), logger_(logger), modus_(modus), kontext_(kontext) {}
    RuntimeController(const RuntimeController&) = delete;
    RuntimeController& operator=(const RuntimeController&) = delete;
    virtual ~RuntimeController() = default;

    /// Notes that the current rule is skipped, and why.
    virtual void regelNichtAusgewertet(const std::string& grund) = 0;

    // The run (RuntimeController.cpp).

    RuntimeKontext* getRuntimeKontext() const { return kontext_; }
    const IMetaDataValidierung* getMeta() const { return meta_; }
    std::int32_t getMaxUsbIndex() const;
    std::int32_t getMaxIndexAusListe(std::size_t ebene) const;
    std::int32_t getMaxLetzterIndex() const;

    /// A mask that is not empty makes the run a partial check.
    const IndexMaske& getIndexMaske() const { return indexMaske_; }
    std::size_t getIndexMaskeLaenge() const { return indexMaske_.getLaenge(); }

    /// All bits set, one for each position of the longest checked identifier and at least three.
    void initIndexMaske(IndexMaske& maske) const;

    /// For a rule over USBs to ask first. False, and the rule noted as skipped, when they cannot be told
    /// apart.
    bool pruefeUsbIndexFelder();

    Zeitstempel getZeitstempel() const { return logger_->jetzt(); }
    void logDauer(std::string_view regel, int anzahl, Zeitstempel start) const {
        logger_->logDauer(regel, anzahl, start);
    }

    // Instances and their values (RuntimeController.cpp).

    /// The tokens are integers or "e"; any other throws `std::runtime_error`.
    static IdentifierImpl erzeugeIdentifier(const IndexListe& zeile, std::string_view text);

    /// The rows of the payload that agree with `zeile` before the position `start`.
    IndexKombinationen erzeugeKombinationenAb(const IndexListe& zeile, std::size_t start) const;

    /// Cuts the reference down to what the payload holds; `mitMaske` spares what a partial check fixes.
    bool begrenzeReferenz(FeldReferenz& referenz, bool mitMaske) const;
    bool istZahlReferenz(const FeldReferenz& referenz) const;

    bool istRelevant(const IdentifierSicht& feld) const { return wertStatus(feld) != kNichtRelevant; }
    WertStatus wertStatus(const IdentifierSicht& feld) const;

    /// Empty for an instance that has no value or is not relevant.
    const std::string& getWertText(const IdentifierSicht& feld) const;
    QIMString getString(const IdentifierSicht& feld) const;
    QIMRationalNumber getZahl(const IdentifierSicht& feld) const;

    // Presence (RuntimeControllerPraesenz.cpp).

    /// These three also see the rows of a range that the payload does not have, and find them empty.
    Bedingungswert istEinFeldLeer(const IndexListe& zeile, const FeldListe& felder) const;
    Bedingungswert keinFeldLeer(const IndexListe& zeile, const FeldListe& felder) const;
    Bedingungswert gemeinsamAngegeben(const IndexListe& zeile, const FeldListe& felder) const;

    /// Both hold for a formally faulty value: its formal error stands in place of the rule's.
    Bedingungswert wertVorhanden(const IndexListe& zeile, const FeldListe& felder) const;
    Bedingungswert keinWertVorhanden(const IndexListe& zeile, const FeldListe& felder) const;

    Bedingungswert hoechstensEinWert(const IndexListe& zeile, const FeldListe& felder) const;
    Bedingungswert genauEinWert(const IndexListe& zeile, const FeldListe& felder) const;

    /// About all values below a top element, at its index and in a USB; 0 stands for any.
    Bedingungswert keineWerteFuer(std::string_view name, std::int32_t index, std::int32_t usbIndex) const;
    Bedingungswert werteFuer(std::string_view name, std::int32_t index, std::int32_t usbIndex) const;

    // Counts and aggregates (RuntimeControllerAggregate.cpp). The result's flags say where the instances that
    // are still empty could move it.

    /// The instances that hold a value.
    QIMRationalNumber anzahl(const IndexListe& zeile, const FeldListe& felder) const;

    /// The driver rows in which some field of their group holds a value; see `zerlegeGruppen`.
    QIMRationalNumber anzahlWerte(const IndexListe& zeile, std::string_view gruppen) const;

    QIMRationalNumber anzahlGleicherTexte(std::string_view text, const IndexListe& zeile,
                                          const FeldListe& felder) const;
    QIMRationalNumber anzahlGleicherZahlen(const QIMRationalNumber& zahl, const IndexListe& zeile,
                                           const FeldListe& felder) const;

    /// The instances of a top element that hold values in the USB.
    QIMRationalNumber anzahlFuerFeld(std::string_view name, std::int32_t usbIndex) const;

    /// The USBs of the payload.
    QIMRationalNumber anzahlGesamt() const;

    /// The largest last index of an instance that holds a value.
    QIMRationalNumber hoechsterBelegterIndex(const IndexListe& zeile, const FeldListe& felder) const;

    QIMRationalNumber maxWert(const IndexListe& zeile, const FeldListe& felder) const;
    QIMRationalNumber minWert(const IndexListe& zeile, const FeldListe& felder) const;
    QIMRationalNumber summe(const IndexListe& zeile, const FeldListe& felder) const;
    QIMRationalNumber aggregiere(const IndexListe& zeile, const FeldListe& felder,
                                 const BedingungsOperatorHelper::Combiner& combiner) const;

    /// 0 for the empty set.
    static QIMRationalNumber maxWertAusMenge(const ZahlMenge& zahlen);
    static QIMRationalNumber minWertAusMenge(const ZahlMenge& zahlen);
    static QIMRationalNumber faltenMenge(const ZahlMenge& zahlen,
                                         const BedingungsOperatorHelper::Combiner& combiner);

    /// Pairs the rows of the first reference with those of the last, which may be the same. 0 for no
    /// reference.
    QIMRationalNumber summeProdukte(const IndexListe& zeile, const FeldListe& felder) const;

    // Sets and value lists (RuntimeControllerMengen.cpp).

    /// All four hold for a field without a value.
    Bedingungswert zahlInMenge(const IndexListe& zeile, std::string_view feld, const ZahlMenge& menge) const;
    Bedingungswert zahlNichtInMenge(const IndexListe& zeile, std::string_view feld,
                                    const ZahlMenge& menge) const;
    Bedingungswert textInMenge(const IndexListe& zeile, std::string_view feld, const TextMenge& menge) const;
    Bedingungswert textNichtInMenge(const IndexListe& zeile, std::string_view feld,
                                    const TextMenge& menge) const;

    /// These compare numbers when the first field is a number field, and texts otherwise.
    Bedingungswert werteEindeutig(const IndexListe& zeile, const FeldListe& felder) const;
    Bedingungswert einWertInMenge(const IndexListe& zeile, const FeldListe& felder,
                                  const WertMenge& werte) const;
    Bedingungswert alleWerteInMenge(const IndexListe& zeile, const FeldListe& felder,
                                    const WertMenge& werte) const;

    /// The same against the values of a second list, whose text is the first entry of `zweiteListe`.
    Bedingungswert einWertInFeldwerten(const IndexListe& zeile, const FeldListe& felder,
                                       const std::set<std::string>& zweiteListe) const;
    Bedingungswert alleWerteInFeldwerten(const IndexListe& zeile, const FeldListe& felder,
                                         const std::set<std::string>& zweiteListe) const;

    /// Adds the values to `werte`; `unvollstaendig` says that more may come. False when it has to give up.
    bool sammleWerte(const IndexListe& zeile, const FeldListe& felder, WertMenge& werte,
                     bool& unvollstaendig) const;

    /// The value of the first instance of each reference, if it has one.
    std::vector<std::string> sammleWerteTexte(const IndexListe& zeile, const FeldListe& felder) const;

    /// Whether the second of those values is the first four characters of the first.
    Bedingungswert anfangGleich(const IndexListe& zeile, const FeldListe& felder) const;

    // Texts (RuntimeControllerTexte.cpp).

    /// Holds for the empty text. A pattern that does not compile throws `std::runtime_error`.
    static Bedingungswert entsprichtMuster(const QIMString& wert, std::string_view muster);
    static const Regex& holeRegex(std::string_view muster);

    /// `code` is a `Vergleichsoperator`, here and for numbers and dates.
    static Bedingungswert vergleiche(std::int32_t code, std::string_view a, std::string_view b);
    static Bedingungswert vergleiche(std::int32_t code, const QIMString& a, std::string_view b);
    static Bedingungswert vergleiche(std::int32_t code, std::string_view a, const QIMString& b);
    static Bedingungswert vergleiche(std::int32_t code, const QIMString& a, const QIMString& b);

    /// From `von`, counted from 0, to before `bis`; empty when the value is shorter than `bis`. A `bis` below
    /// `von` means the end, and a `von` beyond the end then throws `std::runtime_error`.
    QIMString teilText(const IdentifierSicht& feld, std::size_t von, std::size_t bis) const;

    /// That part as a number; 0 unless it is all digits.
    QIMRationalNumber textAlsZahl(const IdentifierSicht& feld, std::size_t von, std::size_t bis) const;
    QIMRationalNumber laenge(const IdentifierSicht& feld) const;

    // Numbers (RuntimeControllerZahlen.cpp).

    static QIMRationalNumber runden(const QIMRationalNumber& zahl, std::int32_t kommastellen);
    static QIMRationalNumber aufrunden(const QIMRationalNumber& zahl, std::int32_t kommastellen);
    static QIMRationalNumber abrunden(const QIMRationalNumber& zahl, std::int32_t kommastellen);
    static QIMRationalNumber betrag(const QIMRationalNumber& zahl);
    QIMRationalNumber runden(const IdentifierSicht& feld, std::int32_t kommastellen) const;
    QIMRationalNumber aufrunden(const IdentifierSicht& feld, std::int32_t kommastellen) const;
    QIMRationalNumber abrunden(const IdentifierSicht& feld, std::int32_t kommastellen) const;
    QIMRationalNumber betrag(const IdentifierSicht& feld) const;

    static Bedingungswert vergleiche(std::int32_t code, const QIMRationalNumber& a,
                                     const QIMRationalNumber& b);

    /// Not relevant for an instance without a value.
    QIMRationalNumber ersterIndex(const IdentifierSicht& feld) const;

    // Dates (RuntimeControllerDatum.cpp). What is no date has the day number `kNichtVorhanden`, and every
    // comparison with it holds.

    /// Read with the field's own format. A partly known date stands for its first day.
    QIMDate getDatum(const IdentifierSicht& feld) const;
    QIMDate getDatumFuer(const IndexListe& zeile, std::string_view feld) const;

    /// A partly known date stands for its first day or its last; with an unknown year it is not relevant.
    /// A date that the calendar does not have, such as 31 February, throws `std::runtime_error`.
    QIMDate getDatumMitFormat(const IdentifierSicht& feld, bool anfang, const std::string& format) const;

    QIMDate datumAusText(const std::string& text, const std::string& format) const;

    /// A part that is 0 gives no date; an invalid number throws `DivisionByZero`.
    static QIMDate datumAusZahlen(const QIMRationalNumber& tag, const QIMRationalNumber& monat,
                                  const QIMRationalNumber& jahr);
    static QIMDate datumAusZahlenMitJahrhundert(const QIMRationalNumber& tag, const QIMRationalNumber& monat,
                                                const QIMRationalNumber& jahrhundert,
                                                const QIMRationalNumber& jahr);

    /// The date of the check, and the first day of the assessment year.
    QIMDate getAktuellesDatum() const;
    QIMDate getVeranlagungszeitraum() const;

    static Bedingungswert vergleiche(std::int32_t code, const QIMDate& a, const QIMDate& b);

    /// 0 for what is no date.
    static QIMRationalNumber jahr(const QIMDate& datum);
    static QIMRationalNumber quartal(const QIMDate& datum);
    static QIMRationalNumber monat(const QIMDate& datum);
    static QIMRationalNumber tag(const QIMDate& datum);

    /// In full units; negative when `bis` is the earlier date.
    static QIMRationalNumber differenzJahre(const QIMDate& von, const QIMDate& bis);
    static QIMRationalNumber differenzMonate(const QIMDate& von, const QIMDate& bis);
    static QIMRationalNumber differenzTage(const QIMDate& von, const QIMDate& bis);

    /// No date for a field whose format is no date range.
    QIMDate getBereichsAnfang(const IdentifierSicht& feld) const;
    QIMDate getBereichsEnde(const IdentifierSicht& feld) const;

    /// The ends belong to a range. A value that is no range throws `std::runtime_error`.
    Bedingungswert zeitraeumeUeberschneidungsfrei(const IndexListe& zeile, const FeldListe& felder) const;

    // Across rows (RuntimeControllerZeilen.cpp). A line is an index of the second nesting level.

    /// `UNSICHER` for a filled line that follows an empty one.
    Bedingungswert zeilenNichtAufsteigend(const IndexListe& zeile, const FeldListe& felder) const;

    /// Whether the first instance of each reference is relevant and empty.
    bool alleLeer(const IndexListe& zeile, const FeldListe& felder) const;

    /// Whether no other row of `erzeugeKombinationenAb(zeile, start)` has the values of this one. The last
    /// three arguments are the caller's memory for one rule and run, and start out empty and 0: only the
    /// first call looks at the data.
    Bedingungswert zeilenwerteEindeutig(const IndexListe& zeile, const FeldListe& felder, std::size_t start,
                                        ZeilenMenge& nullZeilen, ZeilenMenge& unsichereZeilen,
                                        std::uint32_t& flags) const;

    /// Adds the rows that `vergleicheZeilenwerte` with some other row finds `FALSCH`, and `UNSICHER`.
    void bewerteZeilenwerte(const FeldListe& felder, const IndexKombinationen& zeilen,
                            ZeilenMenge& nullZeilen, ZeilenMenge& unsichereZeilen) const;

    /// Empty when the row holds no value or an instance is not relevant.
    Zeilenwerte sammleZeilenwerte(const IndexListe& zeile, const FeldListe& felder) const;

    /// Whether two rows differ. For equal rows `FALSCH`, or `UNSICHER` if both have fields yet to fill.
    static Bedingungswert vergleicheZeilenwerte(const Zeilenwerte& a, const Zeilenwerte& b);

    /// Holds when there *is* a gap, or no value: `UNSICHER` when the filled lines are exactly 1 to n.
    Bedingungswert zeilenLueckenhaft(const IndexListe& zeile, const FeldListe& felder) const;

    /// Whether the USB numbers of a top element, or its indices in one USB, are exactly 1 to n.
    Bedingungswert usbIndizesLueckenlos(std::string_view name) const;
    Bedingungswert indizesLueckenlos(std::string_view name, std::int32_t usbIndex) const;

protected:
    IErgebnis* getErgebnis() const { return ergebnis_; }
    ValidationLogger* getLogger() const { return logger_; }
    const ValidierungsModus* getModus() const { return modus_; }
    void setIndexMaske(IndexMaske maske) { indexMaske_ = std::move(maske); }

private:
    /// The distinct indices at which a top element holds values in the USB.
    std::set<std::int32_t> belegteIndices(std::string_view name, std::int32_t usbIndex) const;

    QIMDate getBereichsGrenze(const IdentifierSicht& feld, bool anfang) const;

    const IMetaDataValidierung* meta_;
    IErgebnis* ergebnis_;
    ValidationLogger* logger_;
    const ValidierungsModus* modus_;
    RuntimeKontext* kontext_;
    IndexMaske indexMaske_;
};

}  // namespace noktrarules_27_0

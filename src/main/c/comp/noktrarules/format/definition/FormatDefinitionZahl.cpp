/*
 * Checks decimal numbers as text, without ever turning them into a machine number, so neither
 * precision nor overflow limits them. The check splits the value into its digits before and after
 * the separator, runs a fixed series of tests and stops at the first fault. A fault carries a key
 * and message codes for each kind of field; the field's parameters pick the code, and the
 * placeholders of its text are then filled from them. The check reads the separator of the
 * delivery, and conversion swaps it with the internal one. The parameter record, adjusted once by
 * the constructor, is shared by all of this.
 */
#include "comp/noktrarules/format/definition/FormatDefinitionZahl.h"

#include <algorithm>
#include <array>
#include <compare>
#include <optional>
#include <string>
#include <typeinfo>
#include <utility>

#include "comp/base/Ascii.h"
#include "comp/base/Concat.h"
#include "comp/noktrarules/control/messages/FormaleFehler.h"
#include "comp/noktrarules/format/definition/Feldtypen.h"
#include "comp/noktrarules/format/display/DarstellungsInformation.h"
#include "comp/noktrarules/meta/api/IMetaDataValidierung.h"
#include "comp/noktrarules/meta/api/IMetaFeld.h"
#include "comp/noktrarules/meta/api/MetaBeschreibung.h"
#include "comp/noktrarules/values/basic/StringHelper.h"

namespace noktrarules_27_0 {

namespace {

using Keys = IFormaleFehlerConstants;
using Parameter = FormatParameterZahl;

/// The most digits of a number whose format has no maximal length.
constexpr int kMaxStelligkeit = 15;

/// The codes of a message for a field that takes no sign and for one that does.
struct Codes {
    // Chosen by whether the field permits a sign, not by whether the value has one.
    int ohneVorzeichen;
    int mitVorzeichen;
};

/// An error's key and its message for each kind of field.
struct Fehler {
    std::string_view key;
    Codes zahl;
    Codes mitCent;
    Codes ohneCent;
};

// clang-format off
constexpr Fehler kStelligkeit      {Keys::stelligkeitZuLang,          { 6,  6}, { 6,  6}, { 6,  6}};
// For a plus sign, a plain number is reported with 7, or with 8 if the field takes a sign. An
// amount with cents gets 36 or 37, one without gets 24 or 25.
constexpr Fehler kMitPlus          {Keys::zahlMitPlus,                { 7,  8}, {36, 37}, {24, 25}};
constexpr Fehler kMitVorzeichen    {Keys::zahlMitVorzeichen,          { 7,  7}, {36, 36}, {24, 24}};
constexpr Fehler kMitDezimalTrenner{Keys::zahlHatDezimalTrenner,      { 9,  9}, {34, 34}, {22, 23}};
constexpr Fehler kMinusNull        {Keys::zahlNullEnthaeltVorzeichen, {10, 10}, {38, 38}, {26, 26}};
constexpr Fehler kIstNull          {Keys::zahlIstNull,                {15, 16}, {15, 16}, {15, 16}};
constexpr Fehler kFuehrendeNullen  {Keys::zahlHatFuehrendeNullen,     {17, 17}, {41, 41}, {29, 29}};
constexpr Fehler kZuKurz           {Keys::zahlZuKurz,                 {18, 18}, {42, 42}, {30, 30}};
constexpr Fehler kZuLang           {Keys::zahlZuLang,                 {19, 19}, {43, 43}, {31, 31}};
constexpr Fehler kZuKlein          {Keys::zahlZuKlein,                {20, 20}, {44, 44}, {32, 32}};
constexpr Fehler kZuGross          {Keys::zahlZuGross,                {21, 21}, {45, 45}, {33, 33}};
// clang-format on

enum class Dezimalen { Keine, Fest, VonBis, Beliebig };

// A positive maximum wins over the fixed number: 2 with a maximum of 4 is VonBis, while 2 without
// a maximum is Fest. Without a maximum, 0 is Keine and a negative number is Beliebig.
Dezimalen dezimalenVon(const Parameter& format) {
    if (format.maxNachkommastellen > 0) {
        return Dezimalen::VonBis;
    }
    if (format.nachkommastellen == 0) {
        return Dezimalen::Keine;
    }
    return format.nachkommastellen > 0 ? Dezimalen::Fest : Dezimalen::Beliebig;
}

/// An error whose message tells how the field's numbers are written.
Fehler falscheForm(std::string_view key, const Parameter& format) {
    // Indexed by the enum's value, so the rows must keep the order of `Dezimalen`: a fixed number
    // of decimals takes the second row, 2 or 3. Amounts of money have one pair for all cases.
    constexpr std::array<Codes, 4> kNachDezimalen{{{1, 1}, {2, 3}, {4, 4}, {5, 5}}};
    return {key, kNachDezimalen[static_cast<std::size_t>(dezimalenVon(format))], {34, 35}, {22, 23}};
}

Fehler zuvieleVorkommastellen(const Parameter& format) {
    // Numbers without decimals have a message of their own, 13 or 14 instead of 11 or 12.
    const Codes zahl = dezimalenVon(format) == Dezimalen::Keine ? Codes{13, 14} : Codes{11, 12};
    return {Keys::zahlZuvieleVorkommastellen, zahl, {39, 40}, {27, 28}};
}

/// A text of the form [+-]digits[separator digits].
struct Zahltext {
    // All three are views into the checked value, which must outlive them. `text` is the whole
    // value with its sign.
    std::string_view text;
    std::string_view vorkomma;
    std::string_view nachkomma;

    // Needs a text that is not empty; `zerlegeZahl` ensures this by demanding a digit.
    bool istNegativ() const { return text.front() == '-'; }

    // Missing decimals count as zero, so "0", "-0" and "00,00" are all zero.
    bool istNull() const {
        return vorkomma.find_first_not_of('0') == vorkomma.npos &&
               nachkomma.find_first_not_of('0') == nachkomma.npos;
    }
};

// Cuts the leading digits off `rest`: "12,5" yields "12" and leaves ",5". Without a leading digit
// the result is empty and `rest` stays.
std::string_view nimmZiffern(std::string_view& rest) {
    const std::string_view ziffern(rest.begin(), std::ranges::find_if_not(rest, alvo::ascii::isDigit));
    rest.remove_prefix(ziffern.size());
    return ziffern;
}

// With a comma as separator, "-12,50" splits into "12" and "50". There is no result for "12,",
// ",5", "1,2,3" or an empty text: digits are required before the separator and also after it, and
// nothing may be left over.
std::optional<Zahltext> zerlegeZahl(std::string_view text, char trenner) {
    std::string_view rest = text.substr(text.starts_with('-') || text.starts_with('+') ? 1 : 0);
    Zahltext zahl{text, nimmZiffern(rest)};
    if (rest.size() > 1 && rest.front() == trenner) {
        rest.remove_prefix(1);
        zahl.nachkomma = nimmZiffern(rest);
    }
    return rest.empty() && !zahl.vorkomma.empty() ? std::optional(zahl) : std::nullopt;
}

// A negative maximum stands for no limit.
bool ueberschreitet(std::string_view text, std::int32_t maximum) {
    return maximum >= 0 && std::ssize(text) > maximum;
}

std::optional<Fehler> pruefeVorzeichen(const Zahltext& zahl, const Parameter& format) {
    if (!zahl.istNegativ()) {
        return std::nullopt;
    }
    if (!format.vorzeichen) {
        // Without a permitted sign, "-5" is reported for its sign. "-0" is reported as zero
        // instead if the field is an amount of money that must not be zero.
        return zahl.istNull() && !format.nullErlaubt && format.geldbetrag ? kIstNull : kMitVorzeichen;
    }
    // "-0" is refused here only where zero itself is permitted. Where it is not, the value goes on
    // to the later test for zero, which has the better fitting message.
    return zahl.istNull() && format.nullErlaubt ? std::optional(kMinusNull) : std::nullopt;
}

std::optional<Fehler> pruefeNachkommastellen(const Zahltext& zahl, const Parameter& format) {
    const Dezimalen dezimalen = dezimalenVon(format);
    if (dezimalen == Dezimalen::Keine && !zahl.nachkomma.empty()) {
        return kMitDezimalTrenner;
    }
    // A minimum above zero needs the separator; its absence gets a key of its own before the
    // digits are counted. With a range from 0 to 4, "7" passes.
    if (format.nachkommastellen > 0 && zahl.nachkomma.empty()) {
        return falscheForm(Keys::zahlOhneDezimalTrenner, format);
    }
    // With Beliebig the number is negative, so neither limit below can strike. With a range from 1
    // to 3, "5,1234" fails, as it has four decimals.
    const int maximum = dezimalen == Dezimalen::VonBis ? format.maxNachkommastellen : format.nachkommastellen;
    if (std::ssize(zahl.nachkomma) < format.nachkommastellen || ueberschreitet(zahl.nachkomma, maximum)) {
        return falscheForm(Keys::zahlFalscheAnzahlNachkommastellen, format);
    }
    return std::nullopt;
}

/// A decimal number as its sign and its significant digits, of any length.
struct Dezimalziffern {
    bool negativ = false;
    std::string ganz;   ///< Without leading zeros.
    std::string bruch;  ///< Without trailing zeros.

    /// Reads as `RationalNumber` does: "," or "." starts the decimals, a "-" anywhere negates, anything else
    /// is skipped.
    explicit Dezimalziffern(std::string_view text) {
        // "-0012,50" becomes negative with "12" and "5". The limits of the format are read the
        // same way, whichever of the two separators they use.
        bool nachKomma = false;
        for (const char zeichen : text) {
            if (alvo::ascii::isDigit(zeichen)) {
                (nachKomma ? bruch : ganz) += zeichen;
            } else {
                negativ |= zeichen == '-';
                nachKomma |= zeichen == ',' || zeichen == '.';
            }
        }
        // If there are only zeros, the search answers `npos` and everything is erased.
        ganz.erase(0, ganz.find_first_not_of('0'));
        // Here `npos` plus one wraps to 0, so decimals of zeros alone vanish too.
        bruch.erase(bruch.find_last_not_of('0') + 1);
        // Must follow the trimming: only then do empty digits mean zero, which loses its sign so
        // that "-0" equals "0".
        negativ &= !ganz.empty() || !bruch.empty();
    }

    /// Exact at any number of digits, also where a `RationalNumber` would be invalid.
    std::strong_ordering operator<=>(const Dezimalziffern& other) const {
        // The operands are swapped because true is greater than false, yet the negative number is
        // the smaller one.
        if (negativ != other.negativ) {
            return other.negativ <=> negativ;
        }
        // Without leading zeros, more digits mean a greater number; at equal length, comparing the
        // characters gives the numeric order.
        std::strong_ordering betrag = ganz.size() <=> other.ganz.size();
        if (betrag == 0) {
            betrag = ganz <=> other.ganz;
        }
        if (betrag == 0) {
            // Decimals compare from the left whatever their length: "5" is above "45", as 0,5 is
            // above 0,45. Trimmed trailing zeros make 0,5 and 0,50 equal.
            betrag = bruch <=> other.bruch;
        }
        // Among negative numbers the greater amount is the smaller number, so comparing 0 with the
        // result turns the order round.
        return negativ ? 0 <=> betrag : betrag;
    }
};

std::optional<Fehler> pruefeWertebereich(const Zahltext& zahl, const Parameter& format) {
    // An empty text means no limit, but a null pointer is not allowed. Both limits belong to the
    // permitted range.
    const bool mitMinimum = *format.minWert != '\0';
    const bool mitMaximum = *format.maxWert != '\0';
    if (!mitMinimum && !mitMaximum) {
        return std::nullopt;
    }
    const Dezimalziffern wert(zahl.text);
    if (mitMinimum && wert < Dezimalziffern(format.minWert)) {
        return kZuKlein;
    }
    if (mitMaximum && wert > Dezimalziffern(format.maxWert)) {
        return kZuGross;
    }
    return std::nullopt;
}

/// The order of the tests decides which of a value's faults is reported.
std::optional<Fehler> findeFehler(std::string_view wert, char trenner, const Parameter& format) {
    // Comes first because the later tests rely on the split and on at least one digit before the
    // separator.
    const std::optional<Zahltext> zahl = zerlegeZahl(wert, trenner);
    if (!zahl) {
        return falscheForm(Keys::zahlHatUngueltigeZeichen, format);
    }
    if (wert.starts_with('+')) {
        return kMitPlus;
    }
    // Applies only where the format has no maximal length. Leading zeros count, sign and separator
    // do not: twelve digits before and four after the separator make 16 and fail.
    if (format.maxLaengePruefung < 0 &&
        std::ssize(zahl->vorkomma) + std::ssize(zahl->nachkomma) > kMaxStelligkeit) {
        return kStelligkeit;
    }
    if (const auto fehler = pruefeVorzeichen(*zahl, format)) {
        return fehler;
    }
    if (const auto fehler = pruefeNachkommastellen(*zahl, format)) {
        return fehler;
    }
    // Leading zeros count here, so "0012" with at most three places is reported for its places,
    // not for its zeros.
    if (ueberschreitet(zahl->vorkomma, format.vorkommastellen)) {
        return zuvieleVorkommastellen(format);
    }
    if (!format.nullErlaubt && zahl->istNull()) {
        return kIstNull;
    }
    // A single zero before the separator is fine: "0" and "0,5" pass, "05" and "00,5" do not.
    if (!format.fuehrendeNullen && zahl->vorkomma.size() > 1 && zahl->vorkomma.front() == '0') {
        return kFuehrendeNullen;
    }
    // The lengths cover the whole text, sign and separator included: "-1,50" has 5.
    if (std::ssize(wert) < format.minLaengePruefung) {
        return kZuKurz;
    }
    if (ueberschreitet(wert, format.maxLaengePruefung)) {
        return kZuLang;
    }
    return pruefeWertebereich(*zahl, format);
}

/// The decimals of zero, where their number is fixed.
std::string nullen(const Parameter& format) {
    // Fest implies a number above zero. For the other cases 0 is used, since a negative count
    // would become a huge size.
    return std::string(dezimalenVon(format) == Dezimalen::Fest ? format.nachkommastellen : 0, '0');
}

int meldungsCode(const Fehler& fehler, const Parameter& format) {
    // An amount takes the texts with cents only if it has exactly two decimals.
    const Codes& geld = format.nachkommastellen == 2 ? fehler.mitCent : fehler.ohneCent;
    const Codes& codes = format.geldbetrag ? geld : fehler.zahl;
    return format.vorzeichen ? codes.mitVorzeichen : codes.ohneVorzeichen;
}

std::string fuellePlatzhalter(std::string vorlage, char trenner, const Parameter& format) {
    // `<decimalSeparatorInvalid>` names the character that is wrong here: commas if the separator
    // is a dot, otherwise dots. Where no maximal length is set, the digit limit of 15 is shown in
    // its place.
    const std::pair<std::string_view, std::string> platzhalter[] = {
        {"<decimalSeparator>", std::string(1, trenner)},
        {"<decimalSeparatorInvalid>", trenner == '.' ? "Kommata" : "Punkte"},
        {"<zeros>", nullen(format)},
        {"<numberOfDecimalPlaces>", toString(format.nachkommastellen)},
        {"<maxNumberOfDecimalPlaces>", toString(format.maxNachkommastellen)},
        {"<numberOfDigitsBeforeDecimalPoint>", toString(format.vorkommastellen)},
        {"<minLength>", toString(format.minLaengePruefung)},
        {"<maxLength>", toString(format.maxLaengePruefung < 0 ? kMaxStelligkeit : format.maxLaengePruefung)},
        {"<minValue>", format.minWert},
        {"<maxValue>", format.maxWert},
    };
    for (const auto& [name, text] : platzhalter) {
        vorlage = ersetzeAlle(std::move(vorlage), name, text);
    }
    return vorlage;
}

std::string_view feldtypVon(const Parameter& format) {
    if (!format.geldbetrag) {
        return kTypZahl;
    }
    return format.nachkommastellen == 0 ? kTypGeldBetragOhneCent : kTypGeldBetragMitCent;
}

}  // namespace

FormatDefinitionZahl::FormatDefinitionZahl(const FormatParameterZahl& parameter) : parameter_(parameter) {
    const int nachkommastellen = std::max(parameter.nachkommastellen, 0);
    const bool vonBis = dezimalenVon(parameter) == Dezimalen::VonBis;
    if (vonBis) {
        // A range without a given minimum starts at 0. This keeps a negative number out of the
        // message texts and does not change the kind, which depends on the maximum.
        parameter_.nachkommastellen = nachkommastellen;
    }

    setEigenschaft(IMetaFeld::KEY_Feldtyp, std::string(feldtypVon(parameter)));
    setEigenschaft(IMetaFeld::KEY_MinLaenge, parameter.minLaenge);
    setEigenschaft(IMetaFeld::KEY_MaxLaenge, parameter.maxLaenge);
    setEigenschaft(IMetaFeld::KEY_Nachkommastellen, nachkommastellen);
    // Two fixed decimals answer 2 and 2, a range from 1 to 3 answers 1 and 3. If any number is
    // permitted, both answer 0, the same as for none.
    setEigenschaft(IMetaFeld::KEY_MaxNachkommastellen,
                   vonBis ? parameter.maxNachkommastellen : nachkommastellen);
    setEigenschaft(IMetaFeld::KEY_NullErlaubt, parameter.nullErlaubt);
    setEigenschaft(IMetaFeld::KEY_FuehrendeNullen, parameter.fuehrendeNullen);
    setEigenschaft(IMetaFeld::KEY_Vorzeichen, parameter.vorzeichen);
    // Without a limit the property is left out, not set to a special number.
    if (parameter.vorkommastellen != kOhneAngabe) {
        setEigenschaft(IMetaFeld::KEY_Vorkommastellen, parameter.vorkommastellen);
    }
}

int FormatDefinitionZahl::pruefe(const FormalPruefungsKontext& kontext, const IMetaDataValidierung*) const {
    const char trenner = kontext.getDarstellungsInformation()->getDezimalTrenner();
    const std::optional<Fehler> fehler = findeFehler(kontext.getWert(), trenner, parameter_);
    if (!fehler) {
        return kFormalGueltig;
    }
    std::string vorlage = getFormalenFehlerText(meldungsCode(*fehler, parameter_), kontext);
    return meldeFormalenFehler(fehler->key, fuellePlatzhalter(std::move(vorlage), trenner, parameter_),
                               kontext);
}

std::string FormatDefinitionZahl::getNullWert(const IMetaDataValidierung* meta,
                                              const DarstellungsInformation* darstellung) const {
    // Only a fixed number of decimals needs more than "0": two of them give "0,00" with a comma.
    // `meta` is not touched before this point.
    if (dezimalenVon(parameter_) != Dezimalen::Fest) {
        return "0";
    }
    // The separator comes from the meta data combined with the given settings, or with default
    // ones if there are none.
    const DarstellungsInformation ausgewertet(
        meta->getDezimaltrenner(), darstellung != nullptr ? *darstellung : DarstellungsInformation(),
        meta->getVZJahr());
    return alvo::concat('0', ausgewertet.getDezimalTrenner(), nullen(parameter_));
}

int FormatDefinitionZahl::getFormatTyp() const {
    return kFormatZahl;
}

std::string FormatDefinitionZahl::konvertiere(const std::string& wert,
                                              const DarstellungsInformation& darstellung,
                                              bool nachDarstellung, const IDefdatenSteuernummer*) const {
    // Unless the delivery sets its own separator, both forms are the same.
    if (!darstellung.isDezimalTrennerGesetzt()) {
        return wert;
    }
    const char intern = darstellung.getStandardDezimalTrenner();
    const char geliefert = darstellung.getDezimalTrenner();
    return nachDarstellung ? ersetzeZeichen(wert, intern, geliefert)
                           : ersetzeZeichen(wert, geliefert, intern);
}

std::string_view FormatDefinitionZahl::dezimalTrennerMuster(std::size_t index) {
    // These are pieces of a regular expression, where a bare dot would match any character. An
    // index above 1 throws `std::out_of_range`.
    return std::array<std::string_view, 2>{"\\.", ","}.at(index);
}

bool isZahlFeld(const IMetaDataValidierung* meta, const std::string& uniqueName) {
    const IFormatDefinition* format = meta->getFormatDefinition(uniqueName);
    // Compares the exact type, so a class derived from the number format would not count. The null
    // test has to come first, as `typeid` throws on a dereferenced null pointer.
    return format != nullptr && typeid(*format) == typeid(FormatDefinitionZahl);
}

}  // namespace noktrarules_27_0

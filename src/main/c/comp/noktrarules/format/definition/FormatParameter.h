#pragma once

#include <cstdint>
#include <string_view>

namespace noktrarules_27_0 {

// The constant records in which a rule set describes the formats of its fields, one type per `FormatArt`.
// Texts are zero-terminated and never null; a list of texts ends with a null entry.

/// A length or a number of digits that is not given.
inline constexpr std::int32_t kOhneAngabe = -1;

/// `kFormatZahl`. Lengths count the sign and the decimal separator.
struct FormatParameterZahl {
    bool vorzeichen = false;  ///< A minus sign is allowed.
    bool nullErlaubt = true;
    bool fuehrendeNullen = false;
    std::int32_t vorkommastellen = kOhneAngabe;
    std::int32_t nachkommastellen = kOhneAngabe;     ///< The exact number; with a maximum, the least.
    std::int32_t maxNachkommastellen = kOhneAngabe;  ///< 0 is not given, too.
    std::int32_t minLaengePruefung = kOhneAngabe;    ///< What the check demands.
    std::int32_t minLaenge = kOhneAngabe;            ///< What the property answers.
    std::int32_t maxLaengePruefung = kOhneAngabe;
    std::int32_t maxLaenge = kOhneAngabe;
    bool geldbetrag = false;
    const char* minWert = "";  ///< Empty for none.
    const char* maxWert = "";
};

/// `kFormatString`.
struct FormatParameterString {
    std::int32_t minLaenge = kOhneAngabe;  ///< What the check demands and the format's property answers.
    std::int32_t maxLaenge = kOhneAngabe;
    std::int32_t minLaengeFeld = kOhneAngabe;  ///< What the field's meta data answers.
    std::int32_t maxLaengeFeld = kOhneAngabe;
    const char* muster = "";      ///< A regular expression; empty for none.
    const char* fehlertext = "";  ///< For a value that fails `muster`.
    bool zeilenumbruch = false;

    /// Optional: answers false for values that `muster` would refuse too, but only after long backtracking.
    bool (*kannPassen)(std::string_view wert) = nullptr;
};

/// `kFormatDatum`.
struct FormatParameterDatum {
    const char* format = "";
    bool jahrPruefen = false;         ///< Rejects dates before 1900.
    std::int32_t teilBekanntArt = 0;  ///< A `TeilBekanntArt`.
};

/// `kFormatDatumBereich`.
struct FormatParameterDatumBereich {
    const char* format = "";  ///< Of each of the two dates.
    bool jahrPruefen = false;
    const char* bereichTrenner = "";
    std::int32_t bereichsArt = 0;  ///< A `BereichsArt`.
};

/// `kFormatJa`.
struct FormatParameterJa {
    const char* wertWahr = "";
};

/// `kFormatJaNein`.
struct FormatParameterJaNein {
    const char* wertWahr = "";
    const char* wertFalsch = "";
};

/// `kFormatVordefiniert`.
struct FormatParameterVordefiniert {
    std::int32_t minLaenge = 0;  ///< Checked for e-mail addresses only, and only when above 0.
    std::int32_t maxLaenge = 0;
    const char* typName = "";  ///< See FeldtypNamen.h.
};

/// `kFormatEnumeration`.
struct FormatParameterEnumeration {
    const char* fehlertext = "";
    const char* const* werte = nullptr;
    const char* const* oberflaechenwerte = nullptr;  ///< The display texts of `werte`, in their order.
};

/// `kFormatNichtAbgeschlosseneEnumeration`.
struct FormatParameterNichtAbgeschlosseneEnumeration {
    std::int32_t maxLaenge = kOhneAngabe;
    const char* const* werte = nullptr;  ///< Mere proposals.
};

}  // namespace noktrarules_27_0

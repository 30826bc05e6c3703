#pragma once

#include <cstdint>

namespace noktrarules_27_0 {

// The constant tables in which a rule set describes its data type. Texts are zero-terminated; an array of
// fields, rules or containers ends with a record whose `pfadName` is null, which `{}` gives.

/// Chooses a field's format definition and the type of its parameter record.
enum FormatArt : std::int32_t {
    kFormatZahl = 0,
    kFormatString = 1,
    kFormatDatum = 2,
    kFormatDatumBereich = 3,
    kFormatJa = 4,
    kFormatJaNein = 5,
    kFormatVordefiniert = 6,
    kFormatEnumeration = 7,
    kFormatNichtAbgeschlosseneEnumeration = 8,
    kFormatKeines = 9,
};

/// A USB maximum that is not set.
inline constexpr std::int32_t kOhneUsb = -1;

/// Stands in for the year of a data type that has no assessment period.
inline constexpr std::uint16_t kJahrOhneVZ = 2000;

struct MetaDatenartBeschreibung {
    const char* qiVersion = "";
    char dezimaltrenner = '.';
    bool hatQuelldatenarten = false;
    bool istQuelldatenart = false;
    const char* const* applikationsBedingungen = nullptr;  ///< Ends with a null entry.
    const char* datenart = "";
    const char* langName = "";
    std::int32_t vz = 0;  ///< 0 when the data type is tied to no assessment period.
    std::uint16_t jahrFuerDatumsErgaenzung = kJahrOhneVZ;
    const char* appVersion = nullptr;  ///< May be null.
    const char* anwendung = "";
    const char* version = "";
    const char* branchUrsprung = "";
    bool vzBasiert = false;
    std::int32_t maxAnzahlUSB = kOhneUsb;
    const char* qiServletname = "";
    const char* qiHostname = "";
    bool feldnamenEindeutig = false;
    bool teilgenerierung = false;
    bool mitOberflaeche = false;
    bool jahressteuer = false;
};

struct MetaFeldBeschreibung {
    std::int32_t id = 0;
    std::uint32_t anzahlVordruckPflichtfeld = 0;
    /// First indices at which the form demands the field.
    const std::uint32_t* vordruckPflichtfeld = nullptr;
    std::uint32_t anzahlPflichtfeld = 0;
    const std::uint32_t* pflichtfeld = nullptr;
    const char* uniqueName = "";
    const char* pfadName = nullptr;
    std::int32_t maxZeile = 1;
    bool pflichtMarke = false;
    FormatArt formatArt = kFormatKeines;
    const void* formatParameter = nullptr;  ///< The parameter record of `formatArt`.
    const char* formatKennzeichen = "";
    const char* sonderdruck = "";
    const char* eingefuegtKennzeichen = "";
    bool ersteSeiteFeld = false;
    const char* vordruckZeilennummer = "";
    bool globalesFeld = false;
    bool nutzdatenFeld = false;
    const char* kz = "";  ///< Kennzahlen by row and column, such as "1,1,83".
    const char* sb = "";  ///< Sachbereiche, in the same form.
    const char* druckText = "";
    const char* oberflaechenText = "";
};

struct MetaFeldReferenzBeschreibung {
    std::int32_t feldId = 0;
    const char* indexText = "";  ///< Indices joined by ",".
    std::int32_t usbIndex = 0;
};

struct MetaRegelBeschreibung {
    const char* name = "";
    const char* pfadName = nullptr;
    const void* reserviert = nullptr;
    const char* fehlercode = "";
    const char* fehlertext = "";
    const char* regelart = "";
    std::uint32_t anzahlReferenzen = 0;
    const MetaFeldReferenzBeschreibung* referenzen = nullptr;
    const char* fehlerfeld = "";
};

struct MetaContainerBeschreibung {
    const char* pfadName = nullptr;
    std::int32_t maxIndex = 0;  ///< 0 when not set.
    std::int32_t maxUSB = kOhneUsb;
    const char* usbIndexFeld = "";  ///< A path or empty; read for top-level containers only.
    bool kennzahlenAusErsterZeile = false;
};

}  // namespace noktrarules_27_0

/*
 * Fixes the spelling of variable and property names and the numbers of the print modes as
 * compile-time constants, so that the code that sets a value and the code that looks it up can
 * share them. The names are plain C strings: `==` between two of them compares addresses, so one
 * side of a comparison has to be a `std::string` or a `std::string_view`.
 */
#pragma once

namespace alvo::print2 {

/// The global int variable that holds a `PrintMode`.
inline constexpr const char* ALVOPRINT2_CONTEXT_PRINT_MODE = "alvoprint.druckmodus";

// Unscoped on purpose of use: a mode converts to the int variable without a cast, while the way
// back from int needs one.
enum PrintMode : int {
    kPrintModeUnknown = 0,
    kPrintModePreview = 1,
    kPrintModeLive = 2,
    kPrintModeDebug = 3,
};

// The local variables of a field's line.
inline constexpr const char* PRINT_OUTPUT_VAR_FIELD_SBKEY = "feld.sbkey";
inline constexpr const char* PRINT_OUTPUT_VAR_FIELD_SB = "feld.sb";
inline constexpr const char* PRINT_OUTPUT_VAR_FIELD_VALUE = "feld.wert";
inline constexpr const char* PRINT_OUTPUT_VAR_FIELD_KZ = "feld.kz";
inline constexpr const char* PRINT_OUTPUT_VAR_FIELD_KZVALUE = "feld.kzwert";

/// The names of a data item's properties.
struct DataItemSetALVOData2 {
    static constexpr const char* PROPERTY_FELDKENNUNG = "Feldkennung";
    static constexpr const char* PROPERTY_KENNZAHL = "Kennzahl";
    static constexpr const char* PROPERTY_KENNZAHL_IGNORIERT = "KennzahlIgnoriert";
    static constexpr const char* PROPERTY_LFDNR_VORDRUCK = "LfdNrVordruck";
    static constexpr const char* PROPERTY_MZI = "Mehrfachzeilenindex";
    static constexpr const char* PROPERTY_SACHBEREICH = "Sachbereich";
    static constexpr const char* PROPERTY_SONDERDRUCK = "Sonderdruck";
    static constexpr const char* PROPERTY_UNTERSACHBEREICH = "Untersachbereich";
    static constexpr const char* PROPERTY_WERT = "Wert";
    static constexpr const char* PROPERTY_WERTLAENGE = "WertLaenge";
    static constexpr const char* PROPERTY_FORMAT = "Format";
    static constexpr const char* PROPERTY_ANZAHLNACHKOMMASTELLEN = "AnzahlNachkommastellen";
    // The only name here that is a prefix: the second level is "Index.2".
    static constexpr const char* PROPERTY_INDEX = "Index.";  ///< Followed by the nesting level, from 1.
    static constexpr const char* PROPERTY_FELDFORMAT = "Feldformat";
    static constexpr const char* PROPERTY_ERSTE_SEITE_FELD = "ErsteSeiteFeld";
};

}  // namespace alvo::print2

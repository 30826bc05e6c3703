#pragma once

#include <string>
#include <vector>

#include "comp/noktrarules/meta/api/IMetaEntity.h"

namespace noktrarules_27_0 {

class DarstellungsInformation;
class IDefdatenSteuernummer;

/// One field of a data type.
class IMetaFeld : public IMetaEntity {
public:
    // The keys that formats and value transformations use; `MetaFeld` has the others.

    // `std::string` and `char`
    static inline const std::string KEY_Name = "Name";
    static inline const std::string KEY_DezimalTrenner = "DezimalTrenner";

    // The properties of the format, empty where it has none. `getWertParams` with a `DarstellungsInformation`
    // answers the two lengths of a date or yes field in that display form.
    static inline const std::string KEY_MaxLaenge = "MaxLaenge";
    static inline const std::string KEY_MinLaenge = "MinLaenge";
    static inline const std::string KEY_Feldtyp = "Feldtyp";
    static inline const std::string KEY_Muster = "Muster";
    static inline const std::string KEY_Fehlertext = "Fehlertext";
    static inline const std::string KEY_Zeilenumbruch = "Zeilenumbruch";
    static inline const std::string KEY_Vorzeichen = "Vorzeichen";
    static inline const std::string KEY_Nachkommastellen = "Nachkommastellen";
    static inline const std::string KEY_MaxNachkommastellen = "MaxNachkommastellen";
    static inline const std::string KEY_Vorkommastellen = "Vorkommastellen";
    static inline const std::string KEY_NullErlaubt = "NullErlaubt";
    static inline const std::string KEY_FuehrendeNullen = "FuehrendeNullen";
    static inline const std::string KEY_Format = "Format";
    static inline const std::string KEY_Zusatzpruefung = "Zusatzpruefung";
    static inline const std::string KEY_WertWahr = "WertWahr";
    static inline const std::string KEY_WertFalsch = "WertFalsch";
    static inline const std::string KEY_EnumerationWerte = "EnumerationWerte";
    static inline const std::string KEY_EnumerationOberflaechenwerte = "EnumerationOberflaechenwerte";
    static inline const std::string KEY_TeilBekanntArt = "TeilBekanntArt";

    /// For `getWertParams` with a text: the field's `MetaDatenartVZApp::WertZuordnung` of that key.
    static inline const std::string KEY_WertZuordnung = "WertZuordnung";

    /// The Kennzahl for the first and the last index of an identifier; empty when there is none.
    virtual const std::string& getKZ(unsigned long ersterIndex, unsigned long letzterIndex) const = 0;

    /// A computed property, such as the formal check of one value. Wrong parameters throw
    /// `std::runtime_error`.
    virtual boost::any getWertParams(const std::string& schluessel,
                                     const std::vector<boost::any>& parameter) const = 0;

    /// The Sachbereich, looked up like the Kennzahl.
    virtual const std::string& getSB(unsigned long ersterIndex, unsigned long letzterIndex) const = 0;

    /// Converts between the internal form and that of the raw display settings. Both pointers may be null.
    /// A formally invalid value throws `FormalUngueltigException`.
    virtual std::string konvertiere(const std::string& wert, const DarstellungsInformation* darstellung,
                                    bool nachDarstellung, const IDefdatenSteuernummer* defdaten) const = 0;
};

}  // namespace noktrarules_27_0

#pragma once

#include <map>
#include <optional>
#include <span>
#include <string_view>

#include "comp/noktrarules/meta/api/IMetaFeld.h"
#include "comp/noktrarules/meta/api/MetaBeschreibung.h"
#include "comp/noktrarules/meta/model/MetaEntity.h"

namespace noktrarules_27_0 {

class IFormatDefinition;
class MetaContainer;
class MetaDatenartVZApp;

/// What the key "Validierung" answers in place of `true` when it could not check the value.
struct ValidType {
    enum Value { kNichtGeprueft = 0 };
};

/// A field of a data type.
///
/// Most properties of most fields are never asked for, and boxing them all would dominate the start of the
/// process. `getWert` therefore makes each on first use, so a field is read by one thread at a time.
class MetaFeld final : public IMetaFeld {
public:
    /// Kennzahlen or Sachbereiche by the first and the last index of an identifier.
    using FormCodes = std::map<std::pair<unsigned long, unsigned long>, std::string>;

    // `std::string`
    static inline const std::string KEY_UniqueName = "UniqueName";
    static inline const std::string KEY_PfadName = "PfadName";
    static inline const std::string KEY_FormatKennzeichen = "FormatKennzeichen";
    static inline const std::string KEY_Sonderdruck = "Sonderdruck";
    static inline const std::string KEY_EingefuegtKennzeichen = "EingefuegtKennzeichen";
    static inline const std::string KEY_VordruckZeilennummer = "VordruckZeilennummer";
    static inline const std::string KEY_DruckText = "DruckText";
    static inline const std::string KEY_OberflaechenText = "OberflaechenText";

    // `bool`; the first two say whether the field is demanded at every index
    static inline const std::string KEY_Pflichtfeld = "Pflichtfeld";
    static inline const std::string KEY_VordruckPflichtfeld = "VordruckPflichtfeld";
    static inline const std::string KEY_ErsteSeiteFeld = "ErsteSeiteFeld";
    static inline const std::string KEY_GlobalesFeld = "GlobalesFeld";
    static inline const std::string KEY_NutzdatenFeld = "NutzdatenFeld";

    // `FormCodes`
    static inline const std::string KEY_KZ = "KZ";
    static inline const std::string KEY_SB = "SB";

    // `long`, `std::vector<long>` and `int`
    static inline const std::string KEY_MaxZeile = "MaxZeile";
    static inline const std::string KEY_MaxIndices = "MaxIndices";
    static inline const std::string KEY_ValidierungsNummer = "Validierung";

    /// For `getWertParams` with a value and, optionally, a `const IDefdatenSteuernummer*`: `true`, or a
    /// `ValidType::Value` for want of tax master data. An invalid value throws `std::runtime_error`.
    static inline const std::string KEY_Validierung = "Validierung";

    /// For `getWertParams` with a value, the target's `const IMetaFeld*`, and the name of the kind, the
    /// constant and the flag of a `KonvertierungsInformation`: the value as the target field takes it.
    static inline const std::string KEY_WertTransformation = "WertTransformation";

    /// Not an allowed key.
    static inline const std::string KEY_Vordruck = "Vordruck";

    /// All three must outlive the field. A broken descriptor throws `std::runtime_error`.
    MetaFeld(const MetaDatenartVZApp* datenart, const MetaFeldBeschreibung& beschreibung,
             const IFormatDefinition& format);

    const std::set<std::string>* getErlaubteSchluessel() const override {
        return entity_.getErlaubteSchluessel();
    }
    const std::string& getName() const override { return name_; }
    const boost::any& getWert(const std::string& schluessel) const override;
    const std::string& getKZ(unsigned long ersterIndex, unsigned long letzterIndex) const override;
    boost::any getWertParams(const std::string& schluessel,
                             const std::vector<boost::any>& parameter) const override;
    const std::string& getSB(unsigned long ersterIndex, unsigned long letzterIndex) const override;
    std::string konvertiere(const std::string& wert, const DarstellungsInformation* darstellung,
                            bool nachDarstellung, const IDefdatenSteuernummer* defdaten) const override;

    const std::string& getUniqueName() const { return uniqueName_; }
    const std::string& getPfadName() const { return pfadName_; }
    int getValidierungsNummer() const { return beschreibung_.id; }
    const IFormatDefinition* getFormatDefinition() const { return format_; }

    /// The first indices at which the field is demanded; 0 stands for all.
    std::span<const std::uint32_t> getPflichtIndices() const {
        return {beschreibung_.pflichtfeld, beschreibung_.anzahlPflichtfeld};
    }
    std::span<const std::uint32_t> getVordruckPflichtIndices() const {
        return {beschreibung_.vordruckPflichtfeld, beschreibung_.anzahlVordruckPflichtfeld};
    }

    /// Works out "MaxIndices" from the containers on the field's path, which must all exist.
    void setzeMaxIndices();

    /// Throws `boost::bad_any_cast` before `setzeMaxIndices`, and so for all fields of a source data type.
    const std::vector<long>& getMaxIndices() const;

    /// The top-level container; null when the data type has none for this path.
    const MetaContainer* getWurzelContainer() const;

    /// 2000 for a data type without an assessment period.
    int getVZJahr() const;

private:
    static bool istFormatSchluessel(std::string_view schluessel);
    const std::string& getFeldtyp() const;
    boost::any ermittleWert(const std::string& schluessel) const;
    boost::any ermittleLaenge(const std::string& schluessel) const;
    const std::string& sucheFormCode(const std::string& schluessel, unsigned long ersterIndex,
                                     unsigned long letzterIndex) const;

    // Operations on a value: MetaFeldWerte.cpp
    static bool istStammdatenabhaengig(std::string_view feldtyp);
    DarstellungsInformation erzeugeDarstellungsInformation(const DarstellungsInformation* roh) const;
    boost::any validiere(const std::vector<boost::any>& parameter) const;
    std::optional<std::string> pruefeWert(const std::string& wert, const DarstellungsInformation& darstellung,
                                          const IDefdatenSteuernummer* defdaten) const;
    std::string transformiere(const std::vector<boost::any>& parameter) const;
    std::string transformiereInZielfeld(const std::string& wert, const IMetaFeld& ziel,
                                        const std::string& konvertierungsart, const std::string& konstante,
                                        bool negativeWerteAufNull) const;
    bool istGueltigFuerZielfeld(const std::string& wert, const IMetaFeld& ziel) const;
    boost::any getLaenge(const std::string& schluessel, const std::vector<boost::any>& parameter) const;
    int getLaengeFuerDarstellung(const DarstellungsInformation& roh, const std::string& schluessel) const;

    const MetaDatenartVZApp* datenart_;
    const MetaFeldBeschreibung& beschreibung_;
    const IFormatDefinition* format_;
    std::string pfadName_;
    std::string name_;
    std::string uniqueName_;
    std::vector<long> maxIndices_;
    mutable MetaEntity entity_;
};

}  // namespace noktrarules_27_0

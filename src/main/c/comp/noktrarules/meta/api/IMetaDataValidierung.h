#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace boost::gregorian {
class date;
}

namespace noktrarules_27_0 {

class IFormatDefinition;

/// The facts about a data type that rules and formal checks need, as plain typed calls.
///
/// A look-up of a field that the data type does not define throws `std::invalid_argument`, unless it names
/// another answer.
class IMetaDataValidierung {
public:
    virtual ~IMetaDataValidierung() = default;

    /// One flag per byte value; empty until set.
    virtual void setErlaubteZeichen(const std::vector<bool>& erlaubt) = 0;
    virtual const std::vector<bool>& getErlaubteZeichen() const = 0;

    virtual const std::vector<std::string>& getUsbIndexFelderNamen() const = 0;
    virtual const boost::gregorian::date& getVZFuerDatumsErgaenzung() const = 0;
    virtual const std::string& getAnwendung() const = 0;
    virtual const std::string& getDatenart() const = 0;
    virtual bool isVZbasiert() const = 0;

    /// A data type has an assessment period or an application version; the other throws
    /// `boost::bad_any_cast`.
    virtual const std::string& getVZ() const = 0;
    virtual const std::string& getAppVersion() const = 0;

    virtual const std::string& getVersion() const = 0;
    virtual char getDezimaltrenner() const = 0;

    /// The assessment period; 2000 for a data type without one.
    virtual std::int32_t getVZJahr() const = 0;

    virtual const std::string& getPfadName(const std::string& uniqueName) const = 0;
    virtual const std::string& getUniqueName(const std::string& nameOderPfad) const = 0;
    virtual bool isFeldDefiniert(const std::string& nameOderPfad) const = 0;

    /// The largest index of each of the field's nesting levels.
    virtual const std::vector<long>& getMaxIndices(const std::string& uniqueName) const = 0;

    /// The field's running number, by which a partial check finds its rules.
    virtual int getValidierungsNummer(const std::string& uniqueName) const = 0;

    virtual bool istQuelldatenart() const = 0;

    /// `kNichtVorhanden` for a field outside any USB and for an unknown one.
    virtual std::int32_t getMaxUSB(const std::string& uniqueName) const = 0;

    /// Null for an unknown field.
    virtual const IFormatDefinition* getFormatDefinition(const std::string& uniqueName) const = 0;

    /// 0 for an unknown field.
    virtual std::int32_t getMaxZeile(const std::string& uniqueName) const = 0;
};

}  // namespace noktrarules_27_0

#pragma once

#include <boost/date_time/gregorian/greg_date.hpp>

#include "comp/noktrarules/meta/api/IMetaDataValidierung.h"
#include "comp/noktrarules/meta/api/IMetaEntity.h"
#include "comp/noktrarules/meta/api/MetaBeschreibung.h"
#include "comp/noktrarules/meta/model/FeldVerzeichnis.h"

namespace noktrarules_27_0 {

/// The validation view of the data type that owns it. Rules ask it about every value several times, so a
/// question about a field costs one hash look-up and no allocation.
class MetaDataValidierungIntern final : public IMetaDataValidierung {
public:
    MetaDataValidierungIntern(const IMetaEntity& datenart, const FeldVerzeichnis& felder,
                              const MetaDatenartBeschreibung& beschreibung,
                              std::vector<std::string> usbIndexFelderNamen);

    void setErlaubteZeichen(const std::vector<bool>& erlaubt) override { erlaubteZeichen_ = erlaubt; }
    const std::vector<bool>& getErlaubteZeichen() const override { return erlaubteZeichen_; }
    const std::vector<std::string>& getUsbIndexFelderNamen() const override { return usbIndexFelderNamen_; }
    const boost::gregorian::date& getVZFuerDatumsErgaenzung() const override { return datumsErgaenzung_; }
    const std::string& getAnwendung() const override;
    const std::string& getDatenart() const override;
    bool isVZbasiert() const override { return vzBasiert_; }
    const std::string& getVZ() const override;
    const std::string& getAppVersion() const override;
    const std::string& getVersion() const override;
    char getDezimaltrenner() const override { return dezimaltrenner_; }
    std::int32_t getVZJahr() const override { return vzBasiert_ ? vz_ : kJahrOhneVZ; }
    const std::string& getPfadName(const std::string& uniqueName) const override;
    const std::string& getUniqueName(const std::string& nameOderPfad) const override;
    bool isFeldDefiniert(const std::string& nameOderPfad) const override;
    const std::vector<long>& getMaxIndices(const std::string& uniqueName) const override;
    int getValidierungsNummer(const std::string& uniqueName) const override;
    bool istQuelldatenart() const override { return quelldatenart_; }
    std::int32_t getMaxUSB(const std::string& uniqueName) const override;
    const IFormatDefinition* getFormatDefinition(const std::string& uniqueName) const override;
    std::int32_t getMaxZeile(const std::string& uniqueName) const override;

private:
    const IMetaEntity& datenart_;
    const FeldVerzeichnis& felder_;
    std::vector<bool> erlaubteZeichen_;
    std::vector<std::string> usbIndexFelderNamen_;
    boost::gregorian::date datumsErgaenzung_;
    std::int32_t vz_;
    char dezimaltrenner_;
    bool vzBasiert_;
    bool quelldatenart_;
};

}  // namespace noktrarules_27_0

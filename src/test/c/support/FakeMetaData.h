#pragma once

#include <string>
#include <vector>

#include "comp/noktrarules/meta/api/IMetaDataValidierung.h"
#include "comp/noktrarules/values/basic/NichtVorhanden.h"

namespace support {

/// A data type "Test" of 2015 made of a list of fields, for the layers below the meta model.
class FakeMetaData : public noktrarules_27_0::IMetaDataValidierung {
public:
    struct Feld {
        std::string uniqueName;
        std::string pfad;
        std::vector<long> maxIndices;  ///< The last one is the field's number of lines.
        const noktrarules_27_0::IFormatDefinition* format = nullptr;
        std::int32_t maxUsb = noktrarules_27_0::kNichtVorhanden;
    };

    explicit FakeMetaData(std::vector<Feld> felder = {}) : felder(std::move(felder)) {}

    std::vector<Feld> felder;
    std::vector<std::string> usbIndexFelder;
    char dezimaltrenner = '.';

    void setErlaubteZeichen(const std::vector<bool>& erlaubt) override { erlaubteZeichen_ = erlaubt; }
    const std::vector<bool>& getErlaubteZeichen() const override { return erlaubteZeichen_; }
    const std::vector<std::string>& getUsbIndexFelderNamen() const override { return usbIndexFelder; }
    const boost::gregorian::date& getVZFuerDatumsErgaenzung() const override;
    const std::string& getAnwendung() const override { return anwendung_; }
    const std::string& getDatenart() const override { return datenart_; }
    bool isVZbasiert() const override { return true; }
    const std::string& getVZ() const override { return vz_; }
    const std::string& getAppVersion() const override { return version_; }
    const std::string& getVersion() const override { return version_; }
    char getDezimaltrenner() const override { return dezimaltrenner; }
    std::int32_t getVZJahr() const override { return 2015; }
    const std::string& getPfadName(const std::string& name) const override { return get(name).pfad; }
    const std::string& getUniqueName(const std::string& name) const override { return get(name).uniqueName; }
    bool isFeldDefiniert(const std::string& name) const override { return find(name) != nullptr; }
    const std::vector<long>& getMaxIndices(const std::string& name) const override {
        return get(name).maxIndices;
    }
    int getValidierungsNummer(const std::string& name) const override;
    bool istQuelldatenart() const override { return false; }
    std::int32_t getMaxUSB(const std::string& name) const override;
    const noktrarules_27_0::IFormatDefinition* getFormatDefinition(const std::string& name) const override;
    std::int32_t getMaxZeile(const std::string& name) const override;

private:
    const Feld* find(const std::string& nameOderPfad) const;
    const Feld& get(const std::string& nameOderPfad) const;

    std::vector<bool> erlaubteZeichen_ = std::vector<bool>(256, true);
    std::string anwendung_ = "Anwendung";
    std::string datenart_ = "Test";
    std::string vz_ = "2015";
    std::string version_ = "1.0";
};

}  // namespace support

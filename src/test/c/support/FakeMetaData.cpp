#include "support/FakeMetaData.h"

#include <stdexcept>

#include <boost/date_time/gregorian/greg_date.hpp>

namespace support {

const boost::gregorian::date& FakeMetaData::getVZFuerDatumsErgaenzung() const {
    static const boost::gregorian::date neujahr(2015, 1, 1);
    return neujahr;
}

int FakeMetaData::getValidierungsNummer(const std::string& name) const {
    return static_cast<int>(&get(name) - felder.data());
}

std::int32_t FakeMetaData::getMaxUSB(const std::string& name) const {
    return isFeldDefiniert(name) ? get(name).maxUsb : noktrarules_27_0::kNichtVorhanden;
}

const noktrarules_27_0::IFormatDefinition* FakeMetaData::getFormatDefinition(const std::string& name) const {
    return isFeldDefiniert(name) ? get(name).format : nullptr;
}

std::int32_t FakeMetaData::getMaxZeile(const std::string& name) const {
    return isFeldDefiniert(name) ? static_cast<std::int32_t>(get(name).maxIndices.back()) : 0;
}

const FakeMetaData::Feld* FakeMetaData::find(const std::string& nameOderPfad) const {
    for (const Feld& feld : felder) {
        if (feld.uniqueName == nameOderPfad || feld.pfad == nameOderPfad) {
            return &feld;
        }
    }
    return nullptr;
}

const FakeMetaData::Feld& FakeMetaData::get(const std::string& nameOderPfad) const {
    if (const Feld* feld = find(nameOderPfad)) {
        return *feld;
    }
    throw std::invalid_argument("Feld <" + nameOderPfad + "> in Regelmenge nicht definiert");
}

}  // namespace support

/*
 * Answers short questions about a data type by forwarding them to the `IMetaDataValidierung`
 * passed in, without state of its own.
 */
#include "comp/noktrarules/meta/api/MetaDataHelper.h"

namespace noktrarules_27_0 {

std::size_t getAnzahlIndices(const IMetaDataValidierung* meta, const std::string& uniqueName) {
    return meta->getMaxIndices(uniqueName).size();
}

long getMaxIndexAufEbene(const IMetaDataValidierung* meta, const std::string& uniqueName, std::size_t ebene) {
    return meta->getMaxIndices(uniqueName).at(ebene);
}

std::int32_t getMaxUSBFuerName(const IMetaDataValidierung* meta, const std::string& nameOderPfad) {
    // `getMaxUSB` takes a unique name and answers `kNichtVorhanden` for anything unknown, so a
    // path passed as it stands would look like a field outside any USB.
    return meta->getMaxUSB(nameOderPfad.starts_with('/') ? meta->getUniqueName(nameOderPfad) : nameOderPfad);
}

const std::string& getUniqueName(const IMetaDataValidierung* meta, const std::string& nameOderPfad) {
    return meta->getUniqueName(nameOderPfad);
}

bool isFeldDefiniert(const IMetaDataValidierung* meta, const std::string& nameOderPfad) {
    return meta->isFeldDefiniert(nameOderPfad);
}

const std::string& getVZOderAppVersion(const IMetaDataValidierung* meta) {
    // The flag decides first, because asking for the value that the data type lacks throws.
    return meta->isVZbasiert() ? meta->getVZ() : meta->getAppVersion();
}

bool hatUsbIndexFelder(const IMetaDataValidierung* meta) {
    return !meta->getUsbIndexFelderNamen().empty();
}

}  // namespace noktrarules_27_0

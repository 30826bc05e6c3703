#include "comp/noktrarules/meta/model/MetaDataValidierungIntern.h"

#include "comp/noktrarules/meta/model/Abfrage.h"
#include "comp/noktrarules/meta/model/MetaDatenartVZApp.h"
#include "comp/noktrarules/meta/model/MetaFeld.h"

namespace noktrarules_27_0 {

namespace {

const MetaFeld& verlange(const MetaFeld* feld, const std::string& name) {
    if (feld == nullptr) {
        throw std::invalid_argument(alvo::concat("Feld <", name, "> in Regelmenge nicht definiert"));
    }
    return *feld;
}

}  // namespace

MetaDataValidierungIntern::MetaDataValidierungIntern(const IMetaEntity& datenart,
                                                     const FeldVerzeichnis& felder,
                                                     const MetaDatenartBeschreibung& beschreibung,
                                                     std::vector<std::string> usbIndexFelderNamen)
    : datenart_(datenart),
      felder_(felder),
      usbIndexFelderNamen_(std::move(usbIndexFelderNamen)),
      datumsErgaenzung_(beschreibung.jahrFuerDatumsErgaenzung, 1, 1),
      vz_(beschreibung.vz),
      dezimaltrenner_(beschreibung.dezimaltrenner),
      vzBasiert_(beschreibung.vzBasiert),
      quelldatenart_(beschreibung.istQuelldatenart) {}

const std::string& MetaDataValidierungIntern::getAnwendung() const {
    return lese<std::string>(datenart_, MetaDatenartVZApp::KEY_Anwendung);
}

const std::string& MetaDataValidierungIntern::getDatenart() const {
    return lese<std::string>(datenart_, MetaDatenartVZApp::KEY_Datenart);
}

const std::string& MetaDataValidierungIntern::getVZ() const {
    return lese<std::string>(datenart_, MetaDatenartVZApp::KEY_VZ);
}

const std::string& MetaDataValidierungIntern::getAppVersion() const {
    return lese<std::string>(datenart_, MetaDatenartVZApp::KEY_AppVersion);
}

const std::string& MetaDataValidierungIntern::getVersion() const {
    return lese<std::string>(datenart_, MetaDatenartVZApp::KEY_Version);
}

const std::string& MetaDataValidierungIntern::getPfadName(const std::string& uniqueName) const {
    return verlange(felder_.sucheEindeutig(uniqueName), uniqueName).getPfadName();
}

const std::string& MetaDataValidierungIntern::getUniqueName(const std::string& nameOderPfad) const {
    return verlange(felder_.sucheNachNameOderPfad(nameOderPfad), nameOderPfad).getUniqueName();
}

bool MetaDataValidierungIntern::isFeldDefiniert(const std::string& nameOderPfad) const {
    return felder_.sucheNachNameOderPfad(nameOderPfad) != nullptr;
}

const std::vector<long>& MetaDataValidierungIntern::getMaxIndices(const std::string& uniqueName) const {
    return verlange(felder_.sucheEindeutig(uniqueName), uniqueName).getMaxIndices();
}

int MetaDataValidierungIntern::getValidierungsNummer(const std::string& uniqueName) const {
    return verlange(felder_.sucheEindeutig(uniqueName), uniqueName).getValidierungsNummer();
}

std::int32_t MetaDataValidierungIntern::getMaxUSB(const std::string& uniqueName) const {
    return felder_.getGrenzen(uniqueName).maxUsb;
}

const IFormatDefinition* MetaDataValidierungIntern::getFormatDefinition(const std::string& uniqueName) const {
    const MetaFeld* feld = felder_.sucheNachUniqueName(uniqueName);
    return feld != nullptr ? feld->getFormatDefinition() : nullptr;
}

std::int32_t MetaDataValidierungIntern::getMaxZeile(const std::string& uniqueName) const {
    return felder_.getGrenzen(uniqueName).maxZeile;
}

}  // namespace noktrarules_27_0

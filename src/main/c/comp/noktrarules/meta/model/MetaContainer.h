#pragma once

#include "comp/noktrarules/meta/api/IMetaContainer.h"
#include "comp/noktrarules/meta/api/IMetaFeld.h"
#include "comp/noktrarules/meta/api/IMetaRegel.h"
#include "comp/noktrarules/meta/api/MetaBeschreibung.h"
#include "comp/noktrarules/meta/model/MetaEntity.h"

namespace noktrarules_27_0 {

/// A container, filled by the data type that owns it and all that it lists.
class MetaContainer final : public IMetaContainer {
public:
    // `std::string`
    static inline const std::string KEY_Name = "Name";
    static inline const std::string KEY_PfadName = "PfadName";

    // `std::vector` of `const IMetaContainer*`, `const IMetaRegel*` and `const IMetaFeld*`, in table order
    static inline const std::string KEY_ContainerListe = "ContainerListe";
    static inline const std::string KEY_RegelListe = "RegelListe";
    static inline const std::string KEY_FelderListe = "FelderListe";

    // `long`; empty when not set
    static inline const std::string KEY_MaxIndex = "MaxIndex";
    static inline const std::string KEY_MaxUSB = "MaxUSB";

    // `const IMetaFeld*`; null when there is none
    static inline const std::string KEY_USBIndexFeld = "USBIndexFeld";

    explicit MetaContainer(const MetaContainerBeschreibung& beschreibung);

    const std::set<std::string>* getErlaubteSchluessel() const override {
        return entity_.getErlaubteSchluessel();
    }
    const std::string& getName() const override;
    const boost::any& getWert(const std::string& schluessel) const override {
        return entity_.getWert(schluessel);
    }
    void setWert(const std::string& schluessel, boost::any wert) {
        entity_.setWert(schluessel, std::move(wert));
    }

    void addContainer(const IMetaContainer* kind) { kinder_.push_back(kind); }
    void addFeld(const IMetaFeld* feld) { felder_.push_back(feld); }
    void addRegel(const IMetaRegel* regel) { regeln_.push_back(regel); }

    /// Publishes what has been added so far under the three list keys.
    void setListen();

    const std::string& getUsbIndexFeldPfad() const { return usbIndexFeldPfad_; }
    void setUsbIndexFeldPfad(std::string pfad) { usbIndexFeldPfad_ = std::move(pfad); }

    /// Whether every occurrence of the container has the Kennzahlen of the first.
    bool isKennzahlenAusErsterZeile() const { return kennzahlenAusErsterZeile_; }

private:
    MetaEntity entity_;
    std::vector<const IMetaContainer*> kinder_;
    std::vector<const IMetaFeld*> felder_;
    std::vector<const IMetaRegel*> regeln_;
    std::string usbIndexFeldPfad_;
    bool kennzahlenAusErsterZeile_;
};

}  // namespace noktrarules_27_0

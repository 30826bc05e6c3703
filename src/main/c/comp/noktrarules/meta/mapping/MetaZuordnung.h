#pragma once

#include "comp/noktrarules/meta/api/IMetaZuordnung.h"
#include "comp/noktrarules/meta/mapping/IdentifierListe.h"
#include "comp/noktrarules/meta/model/MetaEntity.h"

namespace noktrarules_27_0 {

/// A mapping entry. It owns the identifiers that its keys show.
class MetaZuordnung final : public IMetaZuordnung {
public:
    using Quelleinheit = std::vector<const IIdentifier*>;
    using Zieleinheit = std::vector<std::pair<std::vector<const IIdentifier*>, std::string>>;

    /// `Quelleinheit`: the values that are carried over.
    static inline const std::string KEY_Quelleinheit = "Quelleinheit";

    /// `Zieleinheit`: target fields, and the text to put into them.
    static inline const std::string KEY_Zieleinheit = "Zieleinheit";

    /// `bool`
    static inline const std::string KEY_BenutzerEntscheidet = "BenutzerEntscheidet";

    /// `long`; entries with the same id belong to the same repetition in the target.
    static inline const std::string KEY_GruppenIDFuerNaechsteFreie = "GruppenIDFuerNaechsteFreie";

    struct Ziel {
        EigeneIdentifier identifier;
        std::string wert;
    };

    MetaZuordnung(EigeneIdentifier quellen, std::vector<Ziel> ziele, bool benutzerEntscheidet,
                  long gruppenId);

    /// One value for one target field, without a decision of the user.
    static std::unique_ptr<MetaZuordnung> fuerEinZiel(EigeneIdentifier quellen, const IIdentifier& ziel,
                                                      std::string wert, long gruppenId);

    const std::set<std::string>* getErlaubteSchluessel() const override {
        return entity_.getErlaubteSchluessel();
    }
    const std::string& getName() const override { return entity_.getName(); }
    const boost::any& getWert(const std::string& schluessel) const override {
        return entity_.getWert(schluessel);
    }

    const EigeneIdentifier& getQuellen() const { return quellen_; }
    const std::vector<Ziel>& getZiele() const { return ziele_; }

private:
    MetaEntity entity_;
    EigeneIdentifier quellen_;
    std::vector<Ziel> ziele_;
};

using Zuordnungen = std::vector<std::unique_ptr<const MetaZuordnung>>;

/// The entries as a key answers them: a `std::vector<std::vector<const IMetaZuordnung*>>` that the caller
/// owns.
boost::any uebergib(std::vector<Zuordnungen> zuordnungen);

}  // namespace noktrarules_27_0

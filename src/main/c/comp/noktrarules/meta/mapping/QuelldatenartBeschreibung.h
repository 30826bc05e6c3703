#pragma once

#include <utility>

#include "comp/noktrarules/meta/mapping/IdentifierListe.h"

namespace noktrarules_27_0 {

/// Describes a source data type: one whose values can be filled into the fields of another.
class QuelldatenartBeschreibung {
public:
    /// `vz` is 0 and `appVersion` empty for none. The last argument lists the fields that the mappings read,
    /// as for `parseIdentifierListe`.
    QuelldatenartBeschreibung(std::string datenart, std::string langName, int vz, std::string appVersion,
                              std::string version, std::string branchUrsprung, bool vzBasiert,
                              char dezimaltrenner, std::string_view referenzierteQuellfelder)
        : datenart_(std::move(datenart)),
          langName_(std::move(langName)),
          vz_(vz),
          appVersion_(std::move(appVersion)),
          version_(std::move(version)),
          branchUrsprung_(std::move(branchUrsprung)),
          vzBasiert_(vzBasiert),
          dezimaltrenner_(dezimaltrenner),
          quellfelder_(erzeugeIdentifierListe(referenzierteQuellfelder)) {
        for (const auto& feld : quellfelder_) {
            referenzierteQuellfelder_.insert(feld.get());
        }
    }

    const std::string& getDatenart() const { return datenart_; }
    const std::string& getLangName() const { return langName_; }
    int getVZ() const { return vz_; }
    const std::string& getAppVersion() const { return appVersion_; }
    const std::string& getVersion() const { return version_; }
    const std::string& getBranchUrsprung() const { return branchUrsprung_; }
    bool isVZbasiert() const { return vzBasiert_; }
    char getDezimaltrenner() const { return dezimaltrenner_; }

    /// The identifiers belong to this object.
    const PIIdentifierMenge* getReferenzierteQuellfelder() const { return &referenzierteQuellfelder_; }

private:
    std::string datenart_;
    std::string langName_;
    int vz_;
    std::string appVersion_;
    std::string version_;
    std::string branchUrsprung_;
    bool vzBasiert_;
    char dezimaltrenner_;
    EigeneIdentifier quellfelder_;
    PIIdentifierMenge referenzierteQuellfelder_;
};

}  // namespace noktrarules_27_0

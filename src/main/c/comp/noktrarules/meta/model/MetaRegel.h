#pragma once

#include "comp/noktrarules/meta/api/IMetaRegel.h"
#include "comp/noktrarules/meta/api/MetaBeschreibung.h"
#include "comp/noktrarules/meta/model/MetaEntity.h"
#include "comp/noktrarules/values/identifier/IdentifierImpl.h"

namespace noktrarules_27_0 {

class MetaDatenartVZApp;

/// A rule that its rule set describes in a table.
class MetaRegel final : public IMetaRegel {
public:
    // `std::string`
    static inline const std::string KEY_Name = "Name";
    static inline const std::string KEY_PfadName = "PfadName";
    static inline const std::string KEY_Fehlercode = "Fehlercode";
    static inline const std::string KEY_Fehlertext = "Fehlertext";
    static inline const std::string KEY_Regelart = "Regelart";

    /// `ReferenzierteFelder`, with all fields under the empty text.
    static inline const std::string KEY_RefFelder = "RefFelder";

    /// `const IMetaFeld*`, the field that findings are reported on; may be null.
    static inline const std::string KEY_Fehlerfeld = "Fehlerfeld";

    /// For `getWertParams` with one concrete `const IIdentifier*` of the error field, named by its path: the
    /// `PIIdentifierMenge` of the values that the rule reads for it. The caller owns the identifiers.
    static inline const std::string KEY_ReferenzierteFeldIdentifier = "ReferenzierteFeldIdentifier";

    /// Not an allowed key.
    static inline const std::string KEY_Vordruck = "Vordruck";

    /// The data type must have its fields by now.
    MetaRegel(const MetaDatenartVZApp* datenart, const MetaRegelBeschreibung& beschreibung);

    const std::set<std::string>* getErlaubteSchluessel() const override {
        return entity_.getErlaubteSchluessel();
    }
    const std::string& getName() const override;
    const boost::any& getWert(const std::string& schluessel) const override {
        return entity_.getWert(schluessel);
    }
    boost::any getWertParams(const std::string& schluessel,
                             const std::vector<boost::any>& parameter) const override;
    const ReferenzierteFelder& getReferenzierteFelder() const override;

private:
    void pruefeFehlerfeld(const IIdentifier* fehlerfeld) const;

    MetaEntity entity_;
    std::vector<IdentifierImpl> referenzen_;
};

}  // namespace noktrarules_27_0

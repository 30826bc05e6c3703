#include "comp/alvoqim2/data/MetaZugriff.h"

#include <stdexcept>
#include <vector>

#include "comp/base/Concat.h"
#include "comp/noktrarules/meta/model/MetaDatenartVZApp.h"
#include "comp/noktrarules/meta/model/MetaFeld.h"

namespace alvo::qim2 {

const rules::IMetaFeld* sucheMetaFeld(const rules::IMetaDatenartVZApp& meta,
                                      const std::string& nameOderPfad) {
    std::vector<boost::any> parameter;
    parameter.emplace_back(nameOderPfad);
    return boost::any_cast<const rules::IMetaFeld*>(
        meta.getWertParams(rules::MetaDatenartVZApp::KEY_MetaFeld, parameter));
}

std::string ermittlePfadName(const std::string& feldname, const rules::IMetaDatenartVZApp& meta) {
    const std::string was = concat("Meta-Informationen zum Feld \"", feldname, '"');
    try {
        const rules::IMetaFeld* feld = sucheMetaFeld(meta, feldname);
        if (feld == nullptr) {
            throw std::runtime_error(concat(was, " koennen nicht geladen werden"));
        }
        return getEigenschaft<std::string>(*feld, rules::MetaFeld::KEY_PfadName);
    } catch (const boost::bad_any_cast& fehler) {
        throw std::runtime_error(concat(was, " liegen nicht im richtigen Format vor: ", fehler.what()));
    } catch (const std::runtime_error& fehler) {
        throw std::runtime_error(concat("Es liegen keine entsprechenden ", was, " vor: ", fehler.what()));
    }
}

}  // namespace alvo::qim2

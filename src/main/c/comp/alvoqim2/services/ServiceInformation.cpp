#include "comp/alvoqim2/services/ServiceInformation.h"

#include "comp/noktrarules/meta/model/MetaDatenartVZApp.h"

namespace alvo::qim2 {

iface::ServiceInformation createServiceInformation(const rules::IQIValidator& validator) {
    using Meta = rules::MetaDatenartVZApp;

    iface::ServiceInformation information;
    const auto uebernimm = [&](const char* eintrag, const std::string& schluessel) {
        const boost::any parameter = validator.getParameter(schluessel);
        const auto* text = boost::any_cast<std::string>(&parameter);
        if (text != nullptr && !text->empty()) {
            information.emplace(eintrag, *text);
        }
    };
    uebernimm("Label-Information", Meta::KEY_Version);
    uebernimm("Branch-Information", Meta::KEY_BranchUrsprung);
    uebernimm("Datenart", Meta::KEY_Datenart);

    const boost::any parameter = validator.getParameter(Meta::KEY_VZbasiert);
    if (const bool* vzBasiert = boost::any_cast<bool>(&parameter)) {
        if (*vzBasiert) {
            uebernimm("Veranlagungszeitraum", Meta::KEY_VZ);
        } else {
            uebernimm("Version", Meta::KEY_AppVersion);
        }
    }
    information.emplace("QIM Runtime-Version", "27_0");
    return information;
}

}  // namespace alvo::qim2

#include "comp/alvoqim2/services/SelectListService.h"

#include <vector>

#include "comp/alvoqim2/Log.h"
#include "comp/alvoqim2/data/MetaZugriff.h"
#include "comp/alvoqim2/result/AuswahlListenWriter.h"
#include "comp/noktrarules/meta/model/MetaContainer.h"
#include "comp/noktrarules/meta/model/MetaDatenartVZApp.h"
#include "comp/noktrarules/meta/model/MetaFeld.h"
#include "host/api/ResultCodes.h"

namespace alvo::qim2 {

namespace {

using rules::MetaFeld;

using Container = std::vector<const rules::IMetaContainer*>;
using Felder = std::vector<const rules::IMetaFeld*>;

/// The fields below the data type or a container, depth first.
void sammleFelder(const rules::IMetaEntity& eltern, Felder& felder) {
    const auto* kinder = sucheEigenschaft<Container>(eltern, rules::MetaContainer::KEY_ContainerListe);
    if (kinder == nullptr) {
        return;
    }
    for (const rules::IMetaContainer* container : *kinder) {
        if (const auto* eigene =
                sucheEigenschaft<Felder>(*container, rules::MetaContainer::KEY_FelderListe)) {
            felder.insert(felder.end(), eigene->begin(), eigene->end());
        }
        sammleFelder(*container, felder);
    }
}

void addWennOffeneEnumeration(AuswahlListenWriter& writer, const std::string& kennung,
                              const rules::IMetaFeld& feld) {
    const auto* typ = sucheEigenschaft<std::string>(feld, MetaFeld::KEY_Feldtyp);
    if (typ != nullptr && *typ == "NichtAbgeschlosseneEnumeration") {
        writer.addAuswahlListe(
            kennung, getEigenschaft<std::vector<std::string>>(feld, MetaFeld::KEY_EnumerationWerte));
    }
}

int listeEinFeld(const rules::IMetaDatenartVZApp& meta, const std::string& kennung, std::string& dokument) {
    const rules::IMetaFeld* feld = sucheMetaFeld(meta, kennung);
    if (feld == nullptr) {
        log(Level::Debug, "Keine Informationen zu Feld ", kennung, " gefunden.");
        return iface::kKeineAuswahllisten;
    }
    AuswahlListenWriter writer(dokument);
    addWennOffeneEnumeration(writer, kennung, *feld);
    return iface::kOk;
}

int listeAlleFelder(const rules::IMetaDatenartVZApp& meta, std::string& dokument) {
    const bool* eindeutig = sucheEigenschaft<bool>(meta, rules::MetaDatenartVZApp::KEY_Feldnamen_Eindeutig);
    const std::string& schluessel =
        eindeutig == nullptr || *eindeutig ? MetaFeld::KEY_Name : MetaFeld::KEY_PfadName;
    Felder felder;
    sammleFelder(meta, felder);

    AuswahlListenWriter writer(dokument);
    for (const rules::IMetaFeld* feld : felder) {
        const auto* kennung = sucheEigenschaft<std::string>(*feld, schluessel);
        if (kennung == nullptr) {
            log(Level::Error, "Keine Informationen zu Feld Feldkennung gefunden.");
            return iface::kInternerFehler;
        }
        addWennOffeneEnumeration(writer, *kennung, *feld);
    }
    return iface::kOk;
}

}  // namespace

int SelectListService::getSelectList(const std::string& feld, std::string& dokument) const {
    const TraceScope trace(Level::Info, "alvo::qim2::SelectListService::getSelectList");
    const int code = feld.empty() ? listeAlleFelder(meta_, dokument) : listeEinFeld(meta_, feld, dokument);
    // Text that the caller passed in counts: a host may gather the lists of several calls in one text.
    if (code == iface::kOk && dokument.empty()) {
        log(Level::Info, "Keine Auswahllisten-Daten fuer die angegebene Datenart-Version vorhanden.");
        return iface::kKeineAuswahllisten;
    }
    return code;
}

}  // namespace alvo::qim2

/*
 * Finds this plug-in's payload list in a call and logs its blocks, which print their own fields.
 */
#include "comp/alvoqim2/data/QIMNutzdatenListe.h"

#include "comp/alvoqim2/Log.h"

namespace alvo::qim2 {

QIMNutzdatenListe* QIMNutzdatenListe::of(iface::IVorgang& vorgang) {
    return dynamic_cast<QIMNutzdatenListe*>(vorgang.getNutzdaten());
}

void QIMNutzdatenListe::logContent(iface::IPluginLogger* logger) const {
    logTo(logger, Level::Info, "QIMNutzdatenListe  Nutzdatenliste mit ", size(), " Nutzdatensaetzen:");
    for (int i = 0; i < size(); ++i) {
        // Blocks are numbered from 1 in the log, but from 0 in get.
        logTo(logger, Level::Debug, "QIMNutzdatenListe  - ", i + 1, ". Nutzdatensatz:");
        get(i).logContent(logger);
    }
}

}  // namespace alvo::qim2

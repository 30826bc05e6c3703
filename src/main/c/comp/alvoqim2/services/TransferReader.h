#pragma once

#include "comp/alvoqim2/Namespaces.h"
#include "host/api/HostObjects.h"
#include "host/api/IVorgang.h"

namespace alvo::qim2 {

/// Splits the call's transfer document into payload blocks and hands them to the call as a
/// `QIMNutzdatenListe`. Answers a result code; after a failure, which is logged, the call has no list.
int readNutzdaten(iface::IHostKontext* hostKontext, iface::IVorgang& vorgang);

}  // namespace alvo::qim2

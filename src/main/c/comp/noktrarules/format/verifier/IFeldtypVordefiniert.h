#pragma once

#include <string>
#include <utility>

#include "comp/noktrarules/control/messages/IFeldtypVordefiniertFehlerIds.h"

namespace noktrarules_27_0 {

class IDefdatenSteuernummer;

/// The value and a message. A message that is not `istNull` says why the value has stayed unconverted.
using Konvertierung = std::pair<std::string, std::string>;

/// The verifier of one predefined field type. `defdaten` may be null in every operation.
class IFeldtypVordefiniert {
public:
    virtual ~IFeldtypVordefiniert() = default;

    /// 0, or the `FehlerIds` entry of the first test that fails. A bad value never throws, but faulty master
    /// data may.
    virtual int pruefe(const std::string& wert, const IDefdatenSteuernummer* defdaten) const = 0;

    virtual Konvertierung konvertiereNachIntern(const std::string& wert,
                                                const IDefdatenSteuernummer* defdaten) const = 0;
    virtual Konvertierung konvertiereNachDarstellung(const std::string& wert,
                                                     const IDefdatenSteuernummer* defdaten) const = 0;
};

}  // namespace noktrarules_27_0

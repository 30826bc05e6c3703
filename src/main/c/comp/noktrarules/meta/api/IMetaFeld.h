#pragma once

#include <vector>

#include "comp/noktrarules/meta/api/IMetaEntity.h"

namespace noktrarules_27_0 {

class DarstellungsInformation;
class IDefdatenSteuernummer;

/// One field of a data type.
class IMetaFeld : public IMetaEntity {
public:
    /// The Kennzahl for the first and the last index of an identifier; empty when there is none.
    virtual const std::string& getKZ(unsigned long ersterIndex, unsigned long letzterIndex) const = 0;

    /// A computed property, such as the formal check of one value. Wrong parameters throw
    /// `std::runtime_error`.
    virtual boost::any getWertParams(const std::string& schluessel,
                                     const std::vector<boost::any>& parameter) const = 0;

    /// The Sachbereich, looked up like the Kennzahl.
    virtual const std::string& getSB(unsigned long ersterIndex, unsigned long letzterIndex) const = 0;

    /// Converts between the internal form and that of the raw display settings. Both pointers may be null.
    /// A formally invalid value throws `FormalUngueltigException`.
    virtual std::string konvertiere(const std::string& wert, const DarstellungsInformation* darstellung,
                                    bool nachDarstellung, const IDefdatenSteuernummer* defdaten) const = 0;
};

}  // namespace noktrarules_27_0

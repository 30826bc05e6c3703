#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "host/api/Export.h"

namespace alvo::plugin2::iface {

class IDefdaten;
class INutzdatenblock;
class IVorgangsParameter;

/// The address of one field value. The print view accepts only identifiers that the plug-in made.
class ALVO_API IPrintIdentifier {
public:
    /// The element path from the payload's root, such as
    /// "/Anmeldungssteuern/Steuerfall/Umsatzsteuervoranmeldung/Kz81".
    virtual const std::string& getName() const = 0;
    virtual const std::vector<std::int32_t>& getIndices() const = 0;

    /// -2 when the field lies in no USB.
    virtual std::int32_t getUsbIndex() const = 0;

    virtual const std::string& getNamensraum() const = 0;

protected:
    ~IPrintIdentifier() = default;
};

/// Walks the values of a block in the order of their identifiers. It starts on the first one.
class ALVO_API IPrintDatenIterator {
public:
    virtual ~IPrintDatenIterator() = default;

    /// Whether the iterator stands on a value. The other operations may be called only then.
    virtual bool hasNext() const = 0;
    virtual void next() = 0;

    /// Belongs to the block.
    virtual const IPrintIdentifier* getIdentifier() const = 0;
    virtual std::string getWert() const = 0;
};

/// One payload block with its meta data, valid while the block is printed.
///
/// A question about a field that the data type does not know is logged and answered with "", 0 or false.
class ALVO_API IPrintDaten {
public:
    virtual ~IPrintDaten() = default;

    /// Empty when the field has no value.
    virtual std::string getWert(const IPrintIdentifier& feld) const = 0;

    /// The caller owns the iterator.
    virtual IPrintDatenIterator* createIterator() const = 0;

    virtual std::string getFeldPfad(const IPrintIdentifier& feld) const = 0;
    virtual std::string getKennzahl(const IPrintIdentifier& feld) const = 0;
    virtual std::string getFeldtyp(const IPrintIdentifier& feld) const = 0;
    virtual std::string getSachbereich(const IPrintIdentifier& feld) const = 0;

    /// The display text of an enumeration value; a value without one comes back unchanged.
    virtual std::string getOberflaechenwert(const std::string& feldname, const std::string& wert) const = 0;

    virtual std::string getSonderdruck(const IPrintIdentifier& feld) const = 0;
    /// The date format of a date field, such as "yyyyMMdd". For any other field it throws a
    /// `boost::bad_any_cast`, which is a `std::bad_cast`.
    virtual std::string getFormat(const IPrintIdentifier& feld) const = 0;

    /// -1 for a field that is no number.
    virtual int getNachkommastellen(const IPrintIdentifier& feld) const = 0;

    virtual bool istErsteSeiteFeld(const IPrintIdentifier& feld) const = 0;
    virtual bool istOptionGesetzt(int option) const = 0;
    virtual bool istFeldnameEindeutig() const = 0;
    virtual const IVorgangsParameter* getVorgangsParameter() const = 0;

    /// Null when the call brought no tax master data.
    virtual const IDefdaten* getDefdaten() const = 0;

    virtual const INutzdatenblock* getNutzdatenblock() const = 0;

    /// Sets `treffer` to an iterator that stands on the field's first instance; false leaves it as it was.
    virtual bool sucheFeld(const std::string& feldname,
                           std::shared_ptr<IPrintDatenIterator>& treffer) const = 0;

    virtual bool hatFeld(const std::string& feldname) const = 0;

    /// False, with `pfad` as it was, unless the data type has unique field names and knows this one.
    virtual bool getFeldPfadZuEindeutigemNamen(const std::string& name, std::string& pfad) const = 0;

    /// The block's position in the call, from 0, and the number of blocks.
    virtual int getIndex() const = 0;
    virtual int getAnzahl() const = 0;

    /// Where the block's PDF goes.
    virtual std::string getDateiname() const = 0;
};

}  // namespace alvo::plugin2::iface

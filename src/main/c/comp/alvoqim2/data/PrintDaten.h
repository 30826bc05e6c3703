#pragma once

#include <memory>
#include <string>

#include "comp/alvoqim2/data/QIMDaten.h"
#include "host/api/IPrintDaten.h"

namespace noktrarules_27_0 {
class IMetaFeld;
class IQIValidator;
}  // namespace noktrarules_27_0

namespace alvo::qim2 {

/// One payload block with the rule set's meta data, as the host's print library sees it. It borrows all but
/// the file name. A property of another type than expected throws `boost::bad_any_cast`.
class PrintDaten final : public iface::IPrintDaten {
public:
    PrintDaten(const QIMDaten* block, int index, int anzahl, rules::IQIValidator* validator,
               const iface::IVorgangsParameter* parameter, std::string dateiname,
               const iface::IDefdaten* defdaten);

    std::string getWert(const iface::IPrintIdentifier& feld) const override;
    iface::IPrintDatenIterator* createIterator() const override;
    std::string getFeldPfad(const iface::IPrintIdentifier& feld) const override;
    std::string getKennzahl(const iface::IPrintIdentifier& feld) const override;
    std::string getFeldtyp(const iface::IPrintIdentifier& feld) const override;
    std::string getSachbereich(const iface::IPrintIdentifier& feld) const override;
    std::string getOberflaechenwert(const std::string& feldname, const std::string& wert) const override;
    std::string getSonderdruck(const iface::IPrintIdentifier& feld) const override;
    std::string getFormat(const iface::IPrintIdentifier& feld) const override;
    int getNachkommastellen(const iface::IPrintIdentifier& feld) const override;
    bool istErsteSeiteFeld(const iface::IPrintIdentifier& feld) const override;
    bool istOptionGesetzt(int /*option*/) const override { return false; }
    bool istFeldnameEindeutig() const override;
    const iface::IVorgangsParameter* getVorgangsParameter() const override { return parameter_; }
    const iface::IDefdaten* getDefdaten() const override { return defdaten_; }
    const iface::INutzdatenblock* getNutzdatenblock() const override { return block_; }

    /// Unless field names are unique, both throw `std::invalid_argument` for a name with fewer than two "/".
    bool sucheFeld(const std::string& feldname,
                   std::shared_ptr<iface::IPrintDatenIterator>& treffer) const override;
    bool hatFeld(const std::string& feldname) const override;

    bool getFeldPfadZuEindeutigemNamen(const std::string& name, std::string& pfad) const override;
    int getIndex() const override { return index_; }
    int getAnzahl() const override { return anzahl_; }
    std::string getDateiname() const override { return dateiname_; }

private:
    /// Null, with a warning in the log, for a field that the data type does not know.
    const rules::IMetaFeld* metaFeld(const std::string& name) const;

    template <typename Wert>
    Wert eigenschaft(const iface::IPrintIdentifier& feld, const std::string& schluessel) const;

    QIMIdentifier ersteInstanz(const std::string& feldname) const;

    const QIMDaten* block_;
    int index_;
    int anzahl_;
    rules::IQIValidator* validator_;
    const iface::IVorgangsParameter* parameter_;
    const iface::IDefdaten* defdaten_;
    std::string dateiname_;
};

}  // namespace alvo::qim2

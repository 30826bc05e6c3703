#pragma once

#include <memory>
#include <string>

#include "host/api/IDefdaten.h"
#include "host/api/IVorgang.h"
#include "host/api/Services.h"

namespace alvo::host {

/// What is wanted of one call. Texts are ISO-8859-15; the file name is in the file system's encoding.
struct Auftrag {
    bool fehler = true;
    bool hinweise = true;
    bool nurErsteSeite = false;
    bool testfall = false;
    bool signiert = false;
    bool vorschau = false;
    std::string herstellerId;
    std::string pdfDateiname;  ///< Empty when nothing is to be printed.
    std::string fusstext;

    // Known only to a host that transmits returns.
    std::string hashcode;
    std::string uebermittlungszeitpunkt;
};

/// One processing call. Once checked it holds objects of the plug-in, and must be gone before that is
/// unloaded.
class Vorgang : public plugin2::iface::IVorgang, private plugin2::iface::IVorgangsParameter {
public:
    Vorgang(std::string xmlDaten, Auftrag auftrag);

    /// Has the service read and process the document, and answers the result code.
    int pruefe(plugin2::iface::INoktraDataProcessingService& service,
               const plugin2::iface::IDefdaten* defdaten);

    /// Empty when the call was stopped before there was a result.
    const std::string& getErgebnisXml() const { return ergebnisXml_; }

    std::string_view getDatenTeil() const { return datenTeil_; }
    const std::string& getEmpfaenger() const { return empfaenger_; }
    const std::string& getEmpfaengerId() const { return empfaengerId_; }

    const std::string& getXmlDaten() const override { return xmlDaten_; }
    void setDatenTeil(std::string_view datenTeil) override { datenTeil_ = datenTeil; }
    void setNutzdaten(plugin2::iface::INutzdaten* nutzdaten) override { nutzdaten_.reset(nutzdaten); }
    plugin2::iface::INutzdaten* getNutzdaten() override { return nutzdaten_.get(); }
    IVorgangsParameter& getVorgangsParameter() override { return *this; }

private:
    bool sollFehlerLiefern() const override { return auftrag_.fehler; }
    bool sollHinweiseLiefern() const override { return auftrag_.hinweise; }
    bool sollNurRelevanteFelderPruefen() const override { return auftrag_.nurErsteSeite; }
    bool istTestfall() const override { return auftrag_.testfall; }
    bool istSigniert() const override { return auftrag_.signiert; }
    bool istDruckAngefordert() const override { return !auftrag_.pdfDateiname.empty(); }
    bool istVorschau() const override { return auftrag_.vorschau; }
    bool mitErfolgsdaten() const override { return false; }
    bool mitErfolgsdatenZusatz() const override { return false; }
    std::string getHerstellerId() const override { return auftrag_.herstellerId; }
    std::string getPdfDateiname() const override { return auftrag_.pdfDateiname; }
    std::string getAusgabeNamensteil() const override { return "_"; }
    std::string getHashcode() const override { return auftrag_.hashcode; }
    std::string getFusstext() const override { return auftrag_.fusstext; }
    std::string getUebermittlungszeitpunkt() const override { return auftrag_.uebermittlungszeitpunkt; }
    std::string getTestmerker() const override { return ""; }
    std::string getVersandart() const override { return ""; }
    void setEmpfaenger(const std::string& empfaenger) override { empfaenger_ = empfaenger; }
    void setEmpfaengerId(const std::string& id) override { empfaengerId_ = id; }

    std::string xmlDaten_;
    Auftrag auftrag_;
    std::string_view datenTeil_;
    std::unique_ptr<plugin2::iface::INutzdaten> nutzdaten_;
    std::string empfaenger_;
    std::string empfaengerId_;
    std::string ergebnisXml_;
};

/// The software maker's number in a transfer document's header; empty where that cannot be read.
std::string leseHerstellerId(const std::string& xmlDaten);

}  // namespace alvo::host

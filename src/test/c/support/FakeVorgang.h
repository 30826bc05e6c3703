#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "host/api/IVorgang.h"

namespace support {

/// The parameters of a call as plain members. By default it wants errors and hints and nothing else.
class FakeParameter : public alvo::plugin2::iface::IVorgangsParameter {
public:
    bool fehler = true;
    bool hinweise = true;
    bool nurRelevanteFelder = false;
    bool testfall = false;
    bool signiert = false;
    bool druck = false;
    bool vorschau = false;
    bool erfolgsdaten = false;
    bool erfolgsdatenZusatz = false;
    std::string herstellerId = "12345";
    std::string pdfDateiname = "out.pdf";
    std::string ausgabeNamensteil;
    std::string hashcode;
    std::string fusstext;
    std::string uebermittlungszeitpunkt;
    std::string testmerker;
    std::string versandart;
    std::string empfaenger;
    std::string empfaengerId;

    bool sollFehlerLiefern() const override { return fehler; }
    bool sollHinweiseLiefern() const override { return hinweise; }
    bool sollNurRelevanteFelderPruefen() const override { return nurRelevanteFelder; }
    bool istTestfall() const override { return testfall; }
    bool istSigniert() const override { return signiert; }
    bool istDruckAngefordert() const override { return druck; }
    bool istVorschau() const override { return vorschau; }
    bool mitErfolgsdaten() const override { return erfolgsdaten; }
    bool mitErfolgsdatenZusatz() const override { return erfolgsdatenZusatz; }
    std::string getHerstellerId() const override { return herstellerId; }
    std::string getPdfDateiname() const override { return pdfDateiname; }
    std::string getAusgabeNamensteil() const override { return ausgabeNamensteil; }
    std::string getHashcode() const override { return hashcode; }
    std::string getFusstext() const override { return fusstext; }
    std::string getUebermittlungszeitpunkt() const override { return uebermittlungszeitpunkt; }
    std::string getTestmerker() const override { return testmerker; }
    std::string getVersandart() const override { return versandart; }
    void setEmpfaenger(const std::string& neu) override { empfaenger = neu; }
    void setEmpfaengerId(const std::string& id) override { empfaengerId = id; }
};

/// One processing call of the host.
class FakeVorgang : public alvo::plugin2::iface::IVorgang {
public:
    using INutzdaten = alvo::plugin2::iface::INutzdaten;

    explicit FakeVorgang(std::string xml = "") : xml(std::move(xml)) {}

    std::string xml;
    std::optional<std::string_view> datenTeil;
    std::unique_ptr<INutzdaten> nutzdaten;
    FakeParameter parameter;

    const std::string& getXmlDaten() const override { return xml; }
    void setDatenTeil(std::string_view text) override { datenTeil = text; }
    void setNutzdaten(INutzdaten* liste) override { nutzdaten.reset(liste); }
    INutzdaten* getNutzdaten() override { return nutzdaten.get(); }
    FakeParameter& getVorgangsParameter() override { return parameter; }
};

}  // namespace support

#include "comp/alvoqim2/services/TransferReader.h"

#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "comp/alvoqim2/HostObject.h"
#include "comp/alvoqim2/adapters/QimLoggerAdapter.h"
#include "comp/alvoqim2/adapters/QimSteuerungsInformation.h"
#include "comp/alvoqim2/data/QIMNutzdatenListe.h"
#include "comp/alvoqim2/result/AlvoXml.h"
#include "comp/noktrarules/control/api/Exceptions.h"
#include "comp/noktrarules/control/xml/NXMLReader.h"
#include "comp/util/xml/XmlReader.h"
#include "host/api/ResultCodes.h"

namespace alvo::qim2 {

namespace {

using util::xml::XmlLeseErgebnis;
using util::xml::XPath;

constexpr char kDatenTeil[] = "/Noktra[1]/DatenTeil";
constexpr char kBlock[] = "/Noktra[1]/DatenTeil[1]/Nutzdatenblock";
constexpr char kHeader[] = "NutzdatenHeader";
constexpr char kNutzdaten[] = "Nutzdaten";

constexpr struct {
    const char* pfad;
    void (QIMDaten::*setter)(std::string);
} kHeaderTexte[] = {
    {"@version", &QIMDaten::setHeaderVersion},
    {"NutzdatenTicket[1]", &QIMDaten::setNutzdatenticket},
    {"Empfaenger[1]", &QIMDaten::setEmpfaenger},
    {"Empfaenger[1]/@id", &QIMDaten::setEmpfaengerId},
    {"Hersteller[1]/ProduktName[1]", &QIMDaten::setProduktName},
    {"Hersteller[1]/ProduktVersion[1]", &QIMDaten::setProduktVersion},
    {"DatenLieferant[1]", &QIMDaten::setDatenLieferant},
};

XPath alle(std::string_view pfad) {
    return XPath::fromText(pfad, XPath::kAllResults);
}

XPath abfragen() {
    XPath header = alle(kHeader);
    for (const auto& text : kHeaderTexte) {
        header.add(alle(text.pfad));
    }
    XPath block = alle(kBlock);
    block.add(header);
    block.add(alle(kNutzdaten));
    XPath dokument;
    dokument.add(block);
    // The blocks are those of the first; two are enough to refuse a document that has more.
    dokument.add(XPath::fromText(kDatenTeil, 2));
    return dokument;
}

void logLesefehler(std::string_view meldung) {
    log(Level::Error, "Fehler beim Lesen der XML-Daten: ", meldung);
}

std::optional<XmlLeseErgebnis> leseUmschlag(const std::string& xml) {
    try {
        XmlLeseErgebnis umschlag =
            util::xml::readXml(xml.data(), xml.size(), abfragen(), "", nullptr, kEncoding);
        if (!umschlag.hasError()) {
            return umschlag;
        }
        logLesefehler(umschlag.getErrorMessage());
    } catch (const std::runtime_error& fehler) {
        logLesefehler(fehler.what());
    }
    return std::nullopt;
}

/// False for a text that does not fit into ISO-8859-15.
bool leseHeader(const XmlLeseErgebnis& header, QIMDaten& block) {
    try {
        for (const auto& [pfad, setter] : kHeaderTexte) {
            (block.*setter)(header.getTextByXPath(pfad));
        }
        return true;
    } catch (const std::runtime_error& fehler) {
        logLesefehler(fehler.what());
        return false;
    }
}

/// What stands between the tags of the first match, character for character.
std::optional<std::string_view> inhaltVon(const XmlLeseErgebnis& ergebnis, std::string_view pfad) {
    const char* anfang = nullptr;
    std::size_t laenge = 0;
    if (!ergebnis.getNodeByXPath(pfad, anfang, laenge)) {
        return std::nullopt;
    }
    return std::string_view(anfang, laenge);
}

/// The block as the payload reader fills it. The reader makes a value of every element without children, so
/// the root of a payload without fields would be a value of one index, which no field of a return has. That
/// value is left out: such a payload is one without any value.
class Leseziel final : public rules::IDaten {
public:
    explicit Leseziel(QIMDaten& block) : block_(block) {}

    std::string getWert(const rules::IIdentifier* feld) const override { return block_.getWert(feld); }
    std::string getFeldPfad(const rules::IIdentifier* feld) const override {
        return block_.getFeldPfad(feld);
    }
    rules::IDatenIterator* createIterator() const override { return block_.createIterator(); }

    void setWert(const rules::IIdentifier& feld, std::string wert) override {
        if (feld.getIndices().size() >= kMindestIndizes) {
            block_.setWert(feld, std::move(wert));
        }
    }

private:
    QIMDaten& block_;
};

int readNXml(rules::IXMLReader& reader, std::string_view nutzdaten, int blockNummer, QIMDaten& block) {
    const TraceScope trace(Level::Debug, "alvo::qim2::`anonymous-namespace'::readNXml",
                           "nutzdatenIdx=", blockNummer);
    QimSteuerungsInformation steuerung;
    std::map<std::string, std::string> zusatzdaten;
    std::vector<rules::EinleseFehler> einleseFehler;
    QimLoggerAdapter logger;
    Leseziel ziel(block);
    try {
        log(Level::Debug, "Beginne einlesen N-XML...");
        reader.readNXml(concat(R"(<?xml version="1.0" encoding="ISO-8859-15"?>)", nutzdaten),
                        {&steuerung, &ziel, &zusatzdaten}, {}, &logger, &einleseFehler);
        log(Level::Debug, "Ende einlesen N-XML.");
    } catch (const rules::XMLException& fehler) {
        log(Level::Error, "XMLException aufgetreten, Nachricht: ", fehler.what());
        return iface::kAllgemeinerFehler;
    } catch (const std::runtime_error& fehler) {
        log(Level::Error, "Laufzeitfehler aufgetreten, Nachricht: ", fehler.what());
        return iface::kAllgemeinerFehler;
    }
    block.setVersion(steuerung.getVersion());
    block.setDatenart(steuerung.getDatenart());
    if (einleseFehler.empty()) {
        return iface::kOk;
    }
    log(Level::Error, "Das Einlesen durch den QIM-Reader hat ", einleseFehler.size(), " Fehler geliefert: ");
    for (const rules::EinleseFehler& fehler : einleseFehler) {
        log(Level::Error, "Einlesefehler: Code ", fehler.getCode(), "; Text \"", fehler.getText(), '"');
    }
    return iface::kXmlNichtLesbar;
}

int leseBloecke(const std::vector<XmlLeseErgebnis>& bloecke, const Fortschritt& fortschritt,
                QIMNutzdatenListe& liste) {
    rules::NXMLReader reader;
    const auto pool = std::make_shared<IdentifierPool>();
    for (const XmlLeseErgebnis& element : bloecke) {
        const int nummer = liste.size() + 1;
        if (element.countResultsByXPath(kNutzdaten) > 1) {
            log(Level::Error, "Mehrere Nutzdaten-Elemente innerhalb des ", nummer,
                ". Nutzdatenblocks gefunden");
            return iface::kMehrereNutzdaten;
        }
        auto block = std::make_shared<QIMDaten>(concat(kBlock, '[', nummer, "]/Nutzdaten[1]"), pool);
        if (!leseHeader(element.getResultByXPath(kHeader), *block)) {
            return iface::kXmlNichtLesbar;
        }
        const std::optional<std::string_view> nutzdaten = inhaltVon(element, kNutzdaten);
        if (!nutzdaten) {
            log(Level::Error, "Kein Nutzdaten-Element innerhalb des ", nummer, ". Nutzdatenblock gefunden");
            return iface::kXmlNichtLesbar;
        }
        fortschritt.melde(liste.size());
        if (const int code = readNXml(reader, *nutzdaten, nummer, *block); code != iface::kOk) {
            return code;
        }
        liste.add(std::move(block));
    }
    return iface::kOk;
}

}  // namespace

int readNutzdaten(iface::IHostKontext* hostKontext, iface::IVorgang& vorgang) {
    const TraceScope trace(Level::Info, "alvo::qim2::readNutzdaten");
    log(Level::Info, "Lese DatenTeil...");
    const std::optional<XmlLeseErgebnis> umschlag = leseUmschlag(vorgang.getXmlDaten());
    if (!umschlag) {
        return iface::kXmlNichtLesbar;
    }
    const std::optional<std::string_view> datenTeil = inhaltVon(*umschlag, kDatenTeil);
    if (!datenTeil) {
        log(Level::Error, "Keinen DatenTeil in den XML-Daten gefunden");
        return iface::kKeinDatenTeil;
    }
    if (umschlag->countResultsByXPath(kDatenTeil) > 1) {
        log(Level::Error, "Mehrere DatenTeil-Elemente in den XML-Daten gefunden");
        return iface::kXmlNichtLesbar;
    }
    vorgang.setDatenTeil(*datenTeil);

    const std::vector<XmlLeseErgebnis> bloecke = umschlag->getResultsByXPath(kBlock);
    if (bloecke.empty()) {
        log(Level::Error, "Kein Nutzdatenblock in den XML-Daten gefunden");
        return iface::kXmlNichtLesbar;
    }
    const Fortschritt fortschritt(hostKontext, iface::IFortschritt::kPhaseEinlesen,
                                  static_cast<int>(bloecke.size()));
    auto liste = std::make_unique<QIMNutzdatenListe>();
    const int code = leseBloecke(bloecke, fortschritt, *liste);
    if (code == iface::kOk) {
        vorgang.setNutzdaten(liste.release());
        fortschritt.meldeEnde();
    }
    return code;
}

}  // namespace alvo::qim2

#include "comp/noktrarules/control/run/TestfallXml.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "comp/base/Concat.h"
#include "comp/noktrarules/control/messages/XmlMaskierung.h"
#include "comp/noktrarules/values/basic/NichtVorhanden.h"
#include "comp/noktrarules/values/basic/StringHelper.h"

namespace noktrarules_27_0 {

namespace {

/// The index to show beside each component. Two indices for a longer path belong to its two ends.
std::vector<std::string> indexTexte(const IndexListe& indices, std::size_t anzahlKomponenten) {
    std::vector<std::string> texte;
    for (const std::int32_t index : indices) {
        texte.push_back(toString(index));
    }
    if (texte.size() == 2 && anzahlKomponenten > 2) {
        texte.insert(texte.begin() + 1, anzahlKomponenten - 2, "");
    }
    return texte;
}

}  // namespace

std::string alsXml(const XmlAttribut& attribut) {
    return alvo::concat(' ', attribut.name, "=\"", maskiereEinzeilig(attribut.wert), '"');
}

std::string leeresElement(std::string_view name, std::initializer_list<XmlAttribut> attribute) {
    std::string xml = alvo::concat('<', name);
    for (const XmlAttribut& attribut : attribute) {
        xml += alsXml(attribut);
    }
    return xml + "/>";
}

std::string testfallStartTag(std::string_view beschreibung, std::string_view methode) {
    return alvo::concat(R"(<Testfall aktiv="ja" nr="0")", alsXml({"beschreibung", beschreibung}),
                        alsXml({"methodName", methode}), '>');
}

std::string feldElement(const IIdentifier& feld) {
    return leeresElement("Feld", {{"name", formatiereIdentifier(feld)}});
}

std::string datenElement(const IDaten* daten) {
    std::string xml = "<Daten>";
    if (daten != nullptr) {
        for (const std::unique_ptr<IDatenIterator> it(daten->createIterator()); it->hasNext(); it->next()) {
            xml += feldElement(*it->getIdentifier());
        }
    }
    return xml + "</Daten>";
}

std::string formatiereIdentifier(const IIdentifier& feld) {
    std::vector<std::string> komponenten = split(feld.getName(), '/');
    komponenten.erase(komponenten.begin());
    std::vector<std::string> indices = indexTexte(feld.getIndices(), komponenten.size());

    const std::size_t anzahl = std::max(komponenten.size(), indices.size());
    komponenten.resize(anzahl);
    indices.resize(anzahl);

    const std::int32_t usb = feld.getUsbIndex();
    std::string text = usb == kNichtVorhanden ? "/[]" : alvo::concat("/[", usb, ']');
    for (std::size_t i = 0; i < anzahl; ++i) {
        text += alvo::concat('/', komponenten[i], '[', indices[i], ']');
    }
    return text;
}

}  // namespace noktrarules_27_0

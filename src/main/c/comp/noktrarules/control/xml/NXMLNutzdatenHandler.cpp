/*
 * Turns the parser's events into entries in the caller's targets. A start event empties the text
 * buffer and extends either the path or the depth inside `Zusatzdaten`; text then gathers in the
 * buffer, and the end event stores it if no child started in between. Start and end events must
 * pair up, because `betrete` and `verlasse` undo each other on the same path, counters and depths.
 * Attribute problems are logged and listed while reading goes on, whereas a broken limit or a
 * DOCTYPE ends the parse by exception.
 */
#include "comp/noktrarules/control/xml/NXMLNutzdatenHandler.h"

#include <algorithm>
#include <utility>

#include <xercesc/sax/SAXParseException.hpp>
#include <xercesc/sax2/Attributes.hpp>

#include "comp/base/Concat.h"
#include "comp/noktrarules/control/api/IDaten.h"
#include "comp/noktrarules/control/api/ILogger.h"
#include "comp/noktrarules/control/api/ISteuerungsInformation.h"
#include "comp/noktrarules/control/messages/XmlMaskierung.h"
#include "comp/noktrarules/control/xml/Transkodierung.h"
#include "comp/noktrarules/values/basic/StringHelper.h"

namespace noktrarules_27_0 {

namespace {

constexpr std::string_view kZusatzdaten = "Zusatzdaten";
constexpr std::u16string_view kSchemaInstanz = u"http://www.w3.org/2001/XMLSchema-instance";

bool hatFremdeAttribute(const xercesc::Attributes& attribute) {
    for (XMLSize_t i = 0; i < attribute.getLength(); ++i) {
        const std::u16string_view name = attribute.getQName(i);
        // Compares the qualified name, so a prefixed `x:art` counts as foreign, while any
        // attribute of the schema instance namespace is accepted.
        if (name != u"version" && name != u"art" && attribute.getURI(i) != kSchemaInstanz) {
            return true;
        }
    }
    return false;
}

std::string alsListe(const IndexListe& indices) {
    std::vector<std::string> texte;
    for (const std::int32_t index : indices) {
        texte.push_back(toString(index));
    }
    return alvo::concat('[', join(texte, ','), ']');
}

}  // namespace

NXMLNutzdatenHandler::NXMLNutzdatenHandler(const NutzdatenLeseKontext& ziel,
                                           const std::vector<std::string>& vordruckDatenarten,
                                           ILogger* logger, std::vector<EinleseFehler>* fehlerListe)
    : ziel_(ziel), vordruckDatenarten_(vordruckDatenarten), logger_(logger), fehlerListe_(fehlerListe) {
    if (logger_->isDebugEnabled()) {
        logger_->debug(
            alvo::concat("Bei den folgenden Datenarten sind die Elemente unterhalb der Datenart Vordrucke: ",
                         join(vordruckDatenarten_, ", "), '\n'));
    }
}

void NXMLNutzdatenHandler::startElement(const XMLCh* /*uri*/, const XMLCh* lokalerName, const XMLCh* qName,
                                        const xercesc::Attributes& attribute) {
    // The limit itself is still allowed: the 256th nested level passes and the 257th ends the
    // parse.
    if (++tiefe_ > kMaxTiefe) {
        brichAb(u"Die Elemente sind zu tief verschachtelt.");
    }
    // Drops what the parent had gathered so far, so in `<a>x<b>1</b></a>` the "x" is lost and only
    // "1" is stored.
    textPuffer_.clear();
    elementOffen_ = true;

    if (tiefe_ == 1) {
        const std::string name = uebersetze(lokalerName);
        leseDatenart(name, attribute);
        // Such a root stays out of the path, so its children's names come first in it. `verlasse`
        // copes with this by leaving an empty path alone.
        if (std::ranges::find(vordruckDatenarten_, name) != vordruckDatenarten_.end()) {
            return;
        }
    } else if (attribute.getLength() != 0) {
        meldeAttribute(uebersetze(lokalerName));
    }
    betrete(qName);
}

void NXMLNutzdatenHandler::characters(const XMLCh* zeichen, XMLSize_t anzahl) {
    // The parser may deliver one text in several pieces, so each is appended. Text that follows a
    // child is ignored, because the child's end has cleared the flag.
    if (elementOffen_) {
        haengeAn(textPuffer_, {zeichen, anzahl});
    }
}

void NXMLNutzdatenHandler::endElement(const XMLCh* /*uri*/, const XMLCh* /*lokalerName*/,
                                      const XMLCh* /*qName*/) {
    // Clearing the flag here keeps the parent from being stored too: in `<a><b>1</b></a>` the end
    // of `b` stores "1" and the end of `a` finds false.
    if (std::exchange(elementOffen_, false)) {
        if (tiefeInZusatzdaten_ > 0) {
            speichereZusatzdatum();
        } else {
            speichereFeld();
        }
    }
    // Has to come after storing, which still needs the path and the `Zusatzdaten` depth of the
    // element being closed.
    verlasse();
    --tiefe_;
}

void NXMLNutzdatenHandler::startDTD(const XMLCh* /*name*/, const XMLCh* /*publicId*/,
                                    const XMLCh* /*systemId*/) {
    brichAb(u"Eine DOCTYPE-Deklaration ist nicht erlaubt.");
}

void NXMLNutzdatenHandler::warning(const xercesc::SAXParseException& fehler) {
    if (logger_->isWarnEnabled()) {
        logger_->warn(uebersetze(fehler.getMessage()));
    }
}

void NXMLNutzdatenHandler::error(const xercesc::SAXParseException& fehler) {
    if (logger_->isErrorEnabled()) {
        logger_->error(uebersetze(fehler.getMessage()));
    }
}

void NXMLNutzdatenHandler::fatalError(const xercesc::SAXParseException& fehler) {
    error(fehler);
    throw fehler;
}

void NXMLNutzdatenHandler::leseDatenart(const std::string& lokalerName,
                                        const xercesc::Attributes& attribute) {
    std::string version;
    if (const XMLCh* wert = attribute.getValue(u"version")) {
        version = uebersetze(wert);
        ziel_.steuerungsInformation->setVersion(version);
    }
    // A missing version is reported, but reading continues.
    if (istNull(version)) {
        melde(EinleseFehler::versionNichtGesetzt(),
              "Das Attribut 'version' ist im Element " + lokalerName + " nicht gesetzt.");
    }

    const XMLCh* art = attribute.getValue(u"art");
    // Without an `art` attribute the root's local name serves as the data kind.
    ziel_.steuerungsInformation->setDatenart(art != nullptr ? uebersetze(art) : lokalerName);

    if (hatFremdeAttribute(attribute)) {
        meldeAttribute(lokalerName);
    }
}

void NXMLNutzdatenHandler::betrete(const XMLCh* qName) {
    std::string name = uebersetze(qName);
    if (tiefeInZusatzdaten_ > 0) {
        ++tiefeInZusatzdaten_;
        // Only the name started last is kept, so nested elements in this section are filed under
        // their own name without any path.
        zusatzdatenName_ = std::move(name);
    } else if (name == kZusatzdaten) {
        tiefeInZusatzdaten_ = 1;
        logger_->info("inZusatzdaten gesetzt auf true");
    } else {
        // Counts from 1 among siblings of the same name: two `B` in one `A` get the path "/A/B"
        // with indices [1,1] and [1,2]. The count belongs to the parent's map, so it must be taken
        // before the next line adds an empty map for the new element's own children.
        element_.betrete(name, ++vorkommen_.back()[name]);
        vorkommen_.emplace_back();
        if (aktuellerPfad().size() > kMaxPfadLaenge) {
            brichAb(u"Der Pfad eines Elements ist zu lang.");
        }
    }
}

void NXMLNutzdatenHandler::verlasse() {
    if (tiefeInZusatzdaten_ > 0) {
        // Entering the section did not touch the path, so leaving it must not shorten the path
        // either.
        if (--tiefeInZusatzdaten_ == 0) {
            logger_->info("inZusatzdaten gesetzt auf false");
        }
    } else if (!aktuellerPfad().empty()) {
        element_.verlasse();
        vorkommen_.pop_back();
    }
}

void NXMLNutzdatenHandler::speichereFeld() {
    const NXMLIdentifierImpl& feld = ermittleNameUndIndices();
    if (logger_->isDebugEnabled()) {
        logger_->debug(alvo::concat("Füge Element '"_l9, feld.getName(), "' mit Indices ",
                                    alsListe(feld.getIndices()), " und Wert hinzu."));
    }
    if (ziel_.daten != nullptr) {
        // The buffer may be given away: `elementOffen_` is already false, so nothing is read from
        // or added to it until the next start event clears it.
        ziel_.daten->setWert(feld, std::move(textPuffer_));
    }
}

void NXMLNutzdatenHandler::speichereZusatzdatum() {
    logger_->info("Zusatzdaten-Name: " + zusatzdatenName_);
    logger_->info("Zusatzdaten-Wert: " + maskiereSteuerzeichen(textPuffer_));
    if (ziel_.zusatzdaten != nullptr) {
        ziel_.zusatzdaten->try_emplace(zusatzdatenName_, textPuffer_);
    }
}

void NXMLNutzdatenHandler::meldeAttribute(const std::string& lokalerName) {
    melde(EinleseFehler::attributeVorhanden(),
          "Das Element " + lokalerName + " besitzt zusätzliche Attribute."_l9);
}

void NXMLNutzdatenHandler::melde(EinleseFehler fehler, const std::string& meldung) {
    if (logger_->isErrorEnabled()) {
        logger_->error(meldung);
    }
    fehlerListe_->push_back(std::move(fehler));
}

void NXMLNutzdatenHandler::brichAb(const XMLCh* meldung) {
    // Goes through `fatalError`, so the message is logged before the throw. Callers rely on this
    // never returning.
    fatalError(xercesc::SAXParseException(meldung, nullptr, nullptr, 0, 0));
}

}  // namespace noktrarules_27_0

/*
 * Reads and writes the XML document that carries the errors and hints of a processing call. One
 * table of child elements, built for each kind of record, drives the query, the reading and the
 * writing, so the three stay in step. Reading turns failures of the parser into XmlError. Writing
 * puts errors before hints, caps each kind by the host's settings, and falls back to a success
 * element when no record was written.
 */
#include "comp/alvoqim2/result/ErgebnisXml.h"

#include <algorithm>
#include <array>
#include <span>
#include <stdexcept>

#include "comp/alvoqim2/HostObject.h"
#include "comp/alvoqim2/result/AlvoXml.h"
#include "comp/util/xml/XmlReader.h"

namespace alvo::qim2 {

namespace {

using util::xml::XmlLeseErgebnis;
using util::xml::XmlStreamWriter;
using util::xml::XPath;

constexpr char kWurzel[] = "AlvoBearbeiteVorgang";
// Cap for errors and for hints alike when the host has no setting or a negative one.
constexpr int kStandardGrenze = 20;

/// What tells errors from hints in the document.
struct Satzart {
    const char* element;
    const char* idElement;
    const char* ersatzTicket;  ///< Written in place of an empty ticket.
};

// An error without a ticket is written with "-", while a hint without one has no ticket element.
// Reading does not undo this: "-" comes back as the ticket "-".
constexpr Satzart kFehler{"FehlerRegelpruefung", "FachlicheFehlerId", "-"};
constexpr Satzart kHinweis{"Hinweis", "FachlicheHinweisId", ""};

// Ties a child element to the member that holds its text. The pointer to member lets one loop read
// the records and another write them.
struct Kind {
    const char* element;
    std::string Fehlerdatensatz::*text;
    const char* wennLeer = "";
};

// The order of the rows is the order of the elements in the written document. Hints keep their
// number in fachlicheFehlerId too; only the element name differs.
constexpr std::array<Kind, 9> kinderVon(const Satzart& art) {
    return {{
        {"Nutzdatenticket", &Fehlerdatensatz::nutzdatenticket, art.ersatzTicket},
        {"Feldidentifikator", &Fehlerdatensatz::feldidentifikator},
        {"Mehrfachzeilenindex", &Fehlerdatensatz::mehrfachzeilenindex},
        {"LfdNrVordruck", &Fehlerdatensatz::lfdNrVordruck},
        {"Untersachbereich", &Fehlerdatensatz::untersachbereich},
        {"PrivateKennnummer", &Fehlerdatensatz::privateKennnummer},
        {"RegelName", &Fehlerdatensatz::regelName},
        {art.idElement, &Fehlerdatensatz::fachlicheFehlerId},
        {"Text", &Fehlerdatensatz::text},
    }};
}

// For a hint the outer path is "/AlvoBearbeiteVorgang[1]/Hinweis", and each child is added below
// it as a query of its own.
XPath abfrageFuer(const Satzart& art) {
    XPath abfrage = XPath::fromText(concat('/', kWurzel, "[1]/", art.element), XPath::kAllResults);
    for (const Kind& kind : kinderVon(art)) {
        abfrage.add(XPath::fromText(kind.element, XPath::kAllResults));
    }
    return abfrage;
}

Fehlerdatensatz leseDatensatz(const XmlLeseErgebnis& satz, const Satzart& art) {
    Fehlerdatensatz datensatz;
    for (const Kind& kind : kinderVon(art)) {
        datensatz.*kind.text = satz.getTextByXPath(kind.element);
    }
    return datensatz;
}

/// Throws `std::runtime_error` for the document as a whole and for a single text.
VorgangsErgebnis leseErgebnis(const std::string& text) {
    XPath abfragen;
    // The numbers that add returns pick out the matching results below, so errors and hints stay
    // apart.
    const int fehler = abfragen.add(abfrageFuer(kFehler));
    const int hinweise = abfragen.add(abfrageFuer(kHinweis));
    const XmlLeseErgebnis dokument =
        util::xml::readXml(text.data(), text.size(), abfragen, "", nullptr, kEncoding);
    // The reader reports a bad document in its result, so this check turns it into the exception
    // that readErgebnisXml catches.
    if (dokument.hasError()) {
        throw std::runtime_error(dokument.getErrorMessage());
    }
    VorgangsErgebnis ergebnis;
    for (const XmlLeseErgebnis& satz : dokument.getResults(fehler)) {
        ergebnis.addFehlerdatensatz(leseDatensatz(satz, kFehler));
    }
    for (const XmlLeseErgebnis& satz : dokument.getResults(hinweise)) {
        ergebnis.addHinweis(leseDatensatz(satz, kHinweis));
    }
    return ergebnis;
}

std::size_t grenze(const iface::IEinstellungen* einstellungen, const char* schluessel) {
    const int wert = getZahl(einstellungen, schluessel).value_or(kStandardGrenze);
    // The test must come before the conversion to the unsigned return type, in which -1 would be a
    // huge cap. Zero is kept and means that no record is written.
    return wert < 0 ? kStandardGrenze : wert;
}

/// Answers how many it wrote.
std::size_t schreibeDatensaetze(XmlStreamWriter& writer, const Satzart& art,
                                std::span<const Fehlerdatensatz> datensaetze, std::size_t hoechstens) {
    // The minimum also keeps first() within the span, which must hold at least as many records as
    // are asked for.
    const std::size_t anzahl = std::min(datensaetze.size(), hoechstens);
    for (const Fehlerdatensatz& datensatz : datensaetze.first(anzahl)) {
        writer.writeStartElement(art.element);
        for (const Kind& kind : kinderVon(art)) {
            const std::string& text = datensatz.*kind.text;
            // An empty text is replaced by the row's default; if that is empty as well, the
            // element is left out.
            writer.writeTextElementIfNotEmpty(kind.element, text.empty() ? kind.wennLeer : text);
        }
        writer.writeEndElement();
    }
    return anzahl;
}

void schreibeErfolg(XmlStreamWriter& writer, const iface::IVorgangsParameter& parameter,
                    const VorgangsErgebnis& ergebnis) {
    // Details need both a request, by either flag, and at least one identifier. Otherwise the
    // element is written empty.
    const bool gewuenscht = parameter.mitErfolgsdaten() || parameter.mitErfolgsdatenZusatz();
    if (!gewuenscht || (ergebnis.telenummer.empty() && ergebnis.ordnungsbegriff.empty())) {
        writer.writeEmptyElement("Erfolg");
        return;
    }
    writer.writeStartElement("Erfolg");
    writer.writeTextElementIfNotEmpty("Telenummer", ergebnis.telenummer);
    writer.writeTextElementIfNotEmpty("Ordnungsbegriff", ergebnis.ordnungsbegriff);
    writer.writeEndElement();
}

}  // namespace

VorgangsErgebnis readErgebnisXml(const std::string& text) {
    if (text.empty()) {
        return {};
    }
    try {
        return leseErgebnis(text);
    } catch (const std::runtime_error&) {
        // Only this general message is logged and passed on; the parser's own text is dropped.
        // Callers have to catch XmlError, which is not a std::runtime_error.
        log(Level::Error, "Fehler beim Einlesen des Ergebnis-XML-Dokuments");
        throw XmlError("Fehler beim Einlesen des XML-Dokuments");
    }
}

std::size_t getMaxFehler(iface::IHostKontext* hostKontext) {
    // Uses the same key and default as writeErgebnisXml, so both arrive at the same cap. The
    // temporary settings object lives until grenze has returned.
    return grenze(createHostObject<iface::IEinstellungen>(hostKontext).get(),
                  iface::IEinstellungen::KEY_MaxFehler);
}

std::string writeErgebnisXml(iface::IHostKontext* hostKontext, const iface::IVorgangsParameter& parameter,
                             const VorgangsErgebnis& ergebnis) {
    const auto einstellungen = createHostObject<iface::IEinstellungen>(hostKontext);
    const std::size_t maxFehler = grenze(einstellungen.get(), iface::IEinstellungen::KEY_MaxFehler);
    const std::size_t maxHinweise = grenze(einstellungen.get(), iface::IEinstellungen::KEY_MaxHinweise);

    std::string text;
    XmlStreamWriter writer(&text, kEncoding, true);
    beginneAlvoXml(writer, kWurzel);
    // Counts records written, not records found. With both kinds requested and default caps, 25
    // errors and 3 hints give 20 + 3 = 23.
    std::size_t geschrieben = 0;
    if (parameter.sollFehlerLiefern()) {
        geschrieben += schreibeDatensaetze(writer, kFehler, ergebnis.getFehler(), maxFehler);
    }
    if (parameter.sollHinweiseLiefern()) {
        geschrieben += schreibeDatensaetze(writer, kHinweis, ergebnis.getHinweise(), maxHinweise);
    }
    // Also true when records exist but were not requested or the cap is zero.
    if (geschrieben == 0) {
        schreibeErfolg(writer, parameter, ergebnis);
    }
    writer.writeEndDocument();
    return text;
}

}  // namespace alvo::qim2

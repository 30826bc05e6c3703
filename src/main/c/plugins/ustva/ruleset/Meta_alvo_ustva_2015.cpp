/*
 * Builds the meta data of the return once from the catalogue tables and adds the required fields
 * and the permitted characters. The constructor does all of this, and getInstanz runs it on its
 * first call. getParameter works apart from that instance: it answers from its own table of values
 * taken from kDatenart.
 */
#include "plugins/ustva/ruleset/Meta_alvo_ustva_2015.h"

#include <array>
#include <stdexcept>

#include "comp/base/Latin9.h"
#include "comp/noktrarules/values/basic/StringHelper.h"
#include "plugins/ustva/ruleset/Feldkatalog.h"

namespace alvo_ustva_2015 {

using namespace noktrarules_27_0;

namespace {

/// A list of tables that holds just this one.
template <typename Beschreibung>
std::array<const Beschreibung*, 2> nur(const Beschreibung* tabelle) {
    // The null pointer ends the list, as no length is passed along with it.
    return {tabelle, nullptr};
}

// The same five fields that the rules built with immerPflicht demand. All indices are 1, because
// nothing in this return repeats.
std::vector<MetaLokalePflichtInfo> erzeugeVordruckPflichtfelder(const MetaDatenartVZApp* datenart) {
    return {erzeugeBenanntePflichtmenge(
        datenart,
        parseIdentifierMusterListe(
            "Erstellungsdatum[1,1];Name_0[1,1,1];Ort_0[1,1,1];PLZ_0[1,1,1];Strasse[1,1,1]"),
        "Anmeldungssteuern", "0-0")};
}

/// Line breaks and the printable characters; neither the tab nor the no-break space is among them.
std::vector<bool> erlaubteZeichen() {
    std::vector<bool> erlaubt(256);
    for (std::size_t zeichen = 0; zeichen < erlaubt.size(); ++zeichen) {
        // Indexed by the byte value of a character. The bytes 0x7F to 0xA0 are left out; 0xA4, the
        // euro sign in Latin-9, is allowed.
        erlaubt[zeichen] =
            zeichen == '\n' || zeichen == '\r' || (zeichen >= ' ' && zeichen <= '~') || zeichen >= 0xA1;
    }
    return erlaubt;
}

}  // namespace

// The arrays from nur are temporaries that last until datenart_ is constructed, not beyond.
Meta_alvo_ustva_2015::Meta_alvo_ustva_2015()
    : datenart_(&kDatenart, nur(feldBeschreibungen()).data(), nur(regelBeschreibungen()).data(),
                containerBeschreibungen()) {
    datenart_.setXMLWriter(nullptr);
    datenart_.setXMLReader(nullptr);
    // Done in the body, as it passes the address of datenart_, which must be constructed by then.
    datenart_.setPflichtInfos({}, {}, erzeugeVordruckPflichtfelder(&datenart_), {});
    datenart_.getMetaDataValidierung()->setErlaubteZeichen(erlaubteZeichen());
}

const Meta_alvo_ustva_2015* Meta_alvo_ustva_2015::getInstanz() {
    static const Meta_alvo_ustva_2015 instanz;
    return &instanz;
}

boost::any Meta_alvo_ustva_2015::getParameter(const std::string& schluessel) {
    using App = MetaDatenartVZApp;
    // Text is stored as std::string, the type a boost::any_cast must name. The entries with {} are
    // known keys without a value: they return an empty any and do not throw.
    static const std::map<std::string_view, boost::any> kParameter{
        {App::KEY_Datenart, std::string(kDatenart.datenart)},
        {App::KEY_LangName, std::string(kDatenart.langName)},
        {App::KEY_AppVersion, {}},
        {App::KEY_Version, std::string(kDatenart.version)},
        {App::KEY_Anwendung, std::string(kDatenart.anwendung)},
        {App::KEY_BranchUrsprung, std::string(kDatenart.branchUrsprung)},
        {App::KEY_QIVersion, std::string(kDatenart.qiVersion)},
        {App::KEY_Dezimaltrenner, kDatenart.dezimaltrenner},
        {App::KEY_VZbasiert, kDatenart.vzBasiert},
        {App::KEY_MaxAnzahlUSB, {}},
        {App::KEY_QIServletname, std::string(kDatenart.qiServletname)},
        {App::KEY_QIHostname, std::string(kDatenart.qiHostname)},
        {App::KEY_Feldnamen_Eindeutig, kDatenart.feldnamenEindeutig},
        {App::KEY_MitOberflaeche, kDatenart.mitOberflaeche},
        {App::KEY_Teilgenerierung, kDatenart.teilgenerierung},
        {App::KEY_Jahressteuer, kDatenart.jahressteuer},
        {App::KEY_VZ, toString(kDatenart.vz)},
    };
    const auto parameter = kParameter.find(schluessel);
    if (parameter == kParameter.end()) {
        throw std::runtime_error("Der Schlüssel wird nicht unterstützt!"_l9);
    }
    return parameter->second;
}

std::vector<IdentifierMuster> parseIdentifierMusterListe(std::string_view text) {
    std::vector<IdentifierMuster> muster;
    // The separator is a semicolon because the patterns contain commas in their index lists.
    // "A[1,1];;B[1,1];" gives two patterns.
    for (const std::string& teil : split(text, ';')) {
        if (!teil.empty()) {
            muster.emplace_back(teil);
        }
    }
    return muster;
}

}  // namespace alvo_ustva_2015

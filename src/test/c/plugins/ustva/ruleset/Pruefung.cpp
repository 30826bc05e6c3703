/*
 * Runs the validator on test payloads and turns its reports into values that tests can compare.
 * befunde() lets lies() parse a payload and hands the data to the full or the partial check, which
 * report through a fresh Befunde; kurz() shortens that result. modus and logger live in the
 * Pruefung and carry over from run to run, so a test sets them before a call and reads the log
 * after it.
 */
#include "plugins/ustva/ruleset/Pruefung.h"

#include <deque>
#include <memory>

#include <gtest/gtest.h>

#include "comp/base/Latin9.h"
#include "comp/noktrarules/control/api/ISteuerungsInformation.h"
#include "comp/noktrarules/control/xml/NXMLReader.h"
#include "plugins/ustva/ruleset/Meta_alvo_ustva_2015.h"

namespace alvo_ustva_2015::test {

using namespace noktrarules_27_0;

namespace {

struct KeineSteuerung : ISteuerungsInformation {
    std::string getDatenart() const override { return ""; }
    std::string getVersion() const override { return ""; }
    void setDatenart(const std::string&) override {}
    void setVersion(const std::string&) override {}
};

}  // namespace

std::ostream& operator<<(std::ostream& out, const Befund& befund) {
    return out << (befund.hinweis ? "\nhint " : "\nerror ") << befund.regel << ' ' << befund.nummer << " on "
               << befund.feld << ": " << alvo::latin9::toUtf8(befund.text);
}

void Befunde::addHinweis(const std::string& regel, const std::string& nummer, const IIdentifier* feld,
                         const IIdentifier* feld2, const std::string& text, int art) {
    // This call frees feld and feld2, so nothing below it may read them.
    addFehler(regel, nummer, feld, feld2, text, art);
    liste.back().hinweis = true;
}

void Befunde::addFehler(const std::string& regel, const std::string& nummer, const IIdentifier* feld,
                        const IIdentifier* feld2, const std::string& text, int art) {
    // Takes over both identifiers: they are freed on return, and just a copy of the path survives.
    // feld must not be null, while feld2 is merely deleted and may be.
    const std::unique_ptr<const IIdentifier> erstes(feld);
    const std::unique_ptr<const IIdentifier> zweites(feld2);
    EXPECT_EQ(art, WERT_FEHLER);
    EXPECT_EQ(feld->getUsbIndex(), -2);
    if (regel != "formalePruefung") {
        // One index of 1 per path segment: "/Anmeldungssteuern/Erstellungsdatum" has two slashes
        // and so needs {1, 1}.
        EXPECT_EQ(feld->getIndices(), IndexListe(std::ranges::count(feld->getName(), '/'), 1)) << regel;
    }
    liste.push_back({regel, nummer, feld->getName(), text});
}

DatenImpl lies(const support::Anmeldung& anmeldung) {
    DatenImpl daten;
    KeineSteuerung steuerung;
    support::RecordingLogger logger;
    std::vector<EinleseFehler> fehler;
    NXMLReader().readNXml(anmeldung.dokument(), {&steuerung, &daten}, {}, &logger, &fehler);
    EXPECT_TRUE(fehler.empty());
    return daten;
}

Pruefung::Pruefung() {
    modus.defdatenSteuernummer = &defdaten_;
    modus.aktuellesDatumFuerTest = erzeugeDatum(15, 5, 2015);
}

std::vector<Befund> Pruefung::befunde(const support::Anmeldung& anmeldung, const Texte& relevanteFelder) {
    const DatenImpl daten = lies(anmeldung);
    Befunde ergebnis;
    if (relevanteFelder.empty()) {
        validator.checkAll(daten, {}, ergebnis, modus, logger);
        return ergebnis.liste;
    }
    const IMetaDataValidierung& meta = *Meta_alvo_ustva_2015::getInstanz()->getMetaDataValidierung();
    // menge holds the addresses of these elements. A deque leaves them in place as it grows, which
    // a vector would not.
    std::deque<IdentifierImpl> felder;
    PIIdentifierMenge menge;
    for (const std::string& name : relevanteFelder) {
        menge.insert(
            &felder.emplace_back(meta.getPfadName(name), IndexListe(meta.getMaxIndices(name).size(), 1), -2));
    }
    validator.check(daten, menge, {}, ergebnis, modus, logger);
    return ergebnis.liste;
}

Texte Pruefung::kurz(const support::Anmeldung& anmeldung, const Texte& relevanteFelder) {
    Texte texte;
    for (const Befund& befund : befunde(anmeldung, relevanteFelder)) {
        // Without a slash rfind() gives npos, and npos + 1 wraps to 0, so the whole name is kept.
        texte.push_back(befund.feld.substr(befund.feld.rfind('/') + 1) + ' ' + befund.nummer);
    }
    return texte;
}

}  // namespace alvo_ustva_2015::test

#include "comp/alvoqim2/steps/Anreichern.h"

#include <string>
#include <vector>

#include "comp/alvoqim2/Log.h"
#include "comp/util/Conversions.h"
#include "comp/util/StringHelpers.h"

namespace alvo::qim2 {

namespace {

constexpr int kRegelHerstellerFremd = 89;
constexpr std::size_t kHerstellerIdStellen = 5;

enum Kz09Teil {
    kHerstellerId,
    kBeraterName,
    kBeraterBezeichnung,
    kVorwahl,
    kRufnummer,
    kMandantName,
    kTeile
};

QIMIdentifier imSteuerfall(const char* feld) {
    return {concat("/Anmeldungssteuern/Steuerfall/", feld), {1, 1, 1, 1}};
}

void ergaenzeBeraterUndMandant(QIMDaten& block, const std::vector<std::string>& teile) {
    static const QIMIdentifier beraterName = imSteuerfall("Berater/Name");
    static const QIMIdentifier beraterBezeichnung = imSteuerfall("Berater/Bezeichnung");
    static const QIMIdentifier beraterTelefon = imSteuerfall("Berater/Telefon");
    static const QIMIdentifier mandantName = imSteuerfall("Mandant/Name");

    const auto ergaenze = [&](const QIMIdentifier& feld, const std::string& wert) {
        if (!wert.empty() && !block.istFeldVorhanden(feld)) {
            block.setWert(feld, wert);
        }
    };
    ergaenze(beraterName, teile[kBeraterName]);
    ergaenze(beraterBezeichnung, teile[kBeraterBezeichnung]);
    ergaenze(beraterTelefon, teile[kVorwahl] + teile[kRufnummer]);

    // Only here does an empty value count as missing.
    if (!teile[kMandantName].empty() && block.getWert(&mandantName).empty()) {
        block.setWert(mandantName, teile[kMandantName]);
    }
}

}  // namespace

int AnreichernEmpfaenger::process(iface::IVorgang& vorgang, const VerarbeitungsKontext& kontext,
                                  VorgangsErgebnis& /*ergebnis*/) const {
    const QIMNutzdatenListe* liste = QIMNutzdatenListe::of(vorgang);
    if (liste == nullptr || liste->size() == 0) {
        log(Level::Error, "Es liegen keine Nutzdaten vor");
        return iface::kInternerFehler;
    }
    const QIMDaten& block = liste->get(0);
    std::string empfaenger(block.getEmpfaengerGetrimmt());
    if (block.gehtAnFinanzamt()) {
        const iface::IDefdaten* defdaten = verlangeDefdaten(kontext);
        if (defdaten == nullptr) {
            return iface::kInternerFehler;
        }
        empfaenger = defdaten->getLandesEmpfaenger(
            util::stringToOrDefault<int>(util::left(empfaenger, kLandStellen), 0));
    }
    iface::IVorgangsParameter& parameter = vorgang.getVorgangsParameter();
    parameter.setEmpfaenger(empfaenger);
    parameter.setEmpfaengerId(kEmpfaengerLand);
    return iface::kOk;
}

int AnreichernKennzahl09::process(const iface::IVorgangsParameter& parameter, QIMDaten& block,
                                  const VerarbeitungsKontext& /*kontext*/, VorgangsErgebnis& ergebnis) const {
    if (!block.istFeldVorhanden(kz09_)) {
        log(Level::Debug,
            "Feld fuer Kennzahl 09 existiert nicht, es wird davon ausgegangen, dass dies bereits in NoktraRules "
            "geprueft worden ist");
        return iface::kOk;
    }
    std::string herstellerId = block.getWert(&kz09_);
    if (herstellerId.size() != kHerstellerIdStellen) {
        const std::vector<std::string> teile = util::split(herstellerId, "*");
        if (teile.size() != kTeile) {
            // Passes here: the form of the field is the rule set's to judge.
            log(Level::Error, "Feld fuer Kennzahl 09 ist nicht korrekt formatiert");
            return iface::kOk;
        }
        ergaenzeBeraterUndMandant(block, teile);
        herstellerId = teile[kHerstellerId];
    }
    if (herstellerId == parameter.getHerstellerId()) {
        return iface::kOk;
    }
    ergebnis.addFehler(block.getNutzdatenticket(), kRegelHerstellerFremd,
                       "Die angegebenen Identifikationsnummern des Softwareherstellers in Vorsatz und Kz 09 "
                       "(Satz2) unterscheiden sich.");
    return iface::kPlausibilitaetsfehler;
}

}  // namespace alvo::qim2

#include "comp/alvoqim2/adapters/DefdatenSteuernummerImpl.h"

#include <memory>
#include <stdexcept>
#include <string_view>

#include "comp/alvoqim2/data/Finanzamtsdaten.h"
#include "comp/base/Concat.h"

namespace alvo::qim2 {

namespace {

template <typename Object>
std::unique_ptr<Object> uebernimm(Object* antwort, std::string_view was, int land) {
    if (antwort == nullptr) {
        throw std::runtime_error(concat("Die Steuer-Stammdaten liefern ", was, " fuer das Land ", land));
    }
    return std::unique_ptr<Object>(antwort);
}

}  // namespace

void FormatierungImpl::load(int land, const iface::IDefdaten& defdaten) {
    const auto format = uebernimm(defdaten.getFormatierung(land), "keine Formatierung", land);
    zahlen_ = {format->getZahl1(), format->getZahl2(), format->getZahl3(), format->getZahl4()};
    texte_ = {format->getText1(), format->getText2(), format->getText3(), format->getText4()};
}

void FinanzamtAdresseImpl::load(int finanzamt, const iface::IDefdaten& defdaten) {
    Finanzamtsdaten daten;
    defdaten.getFinanzamtsdaten(std::to_string(finanzamt), daten, 0);
    adressteile_ = {daten.getAdressteil1(), daten.getAdressteil2(), daten.getAdressteil3()};
    name_ = daten.getName1();
}

void PruefziffernverfahrenDefinitionImpl::load(int land, int finanzamt, int bezirk,
                                               const iface::IDefdaten& defdaten) {
    const auto verfahren = uebernimm(defdaten.getPruefziffernverfahren(land, finanzamt, bezirk),
                                     "kein Pruefziffernverfahren", land);
    name_ = verfahren->getName();
    faktoren_ = verfahren->getFaktoren();
    summanden_ = verfahren->getSummanden();
}

DefdatenSteuernummerImpl::DefdatenSteuernummerImpl(const iface::IDefdaten* defdaten) : defdaten_(defdaten) {
    if (defdaten == nullptr) {
        throw std::runtime_error("Es liegen keine Steuer-Stammdaten vor");
    }
}

const rules::IFormatierung& DefdatenSteuernummerImpl::getFormatierung(int land) const {
    formatierung_.load(land, *defdaten_);
    return formatierung_;
}

bool DefdatenSteuernummerImpl::istBundesfinanzamtsnummerBekannt(int finanzamt) const {
    return defdaten_->istBundesfinanzamtsnummerBekannt(finanzamt);
}

const rules::IPruefziffernverfahrenDefinition& DefdatenSteuernummerImpl::getPruefziffernverfahren(
    int land, int finanzamt, int bezirk) const {
    pruefziffernverfahren_.load(land, finanzamt, bezirk, *defdaten_);
    return pruefziffernverfahren_;
}

const rules::IFinanzamtAdresse& DefdatenSteuernummerImpl::getFinanzamtAdresse(int finanzamt) const {
    finanzamtAdresse_.load(finanzamt, *defdaten_);
    return finanzamtAdresse_;
}

std::string DefdatenSteuernummerImpl::getLandesEmpfaenger(int land) const {
    return defdaten_->getLandesEmpfaenger(land);
}

const DefdatenSteuernummerImpl::Negativmuster& DefdatenSteuernummerImpl::getNegativmuster(int land) const {
    negativmuster_ = defdaten_->getNegativmuster(land);
    return negativmuster_;
}

bool DefdatenSteuernummerImpl::istLaenderkuerzelBekannt(const std::string& kuerzel) const {
    return defdaten_->istLaenderkuerzelBekannt(kuerzel);
}

}  // namespace alvo::qim2

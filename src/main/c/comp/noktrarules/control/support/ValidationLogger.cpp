#include "comp/noktrarules/control/support/ValidationLogger.h"

#include "comp/base/Concat.h"
#include "comp/base/Latin9.h"
#include "comp/noktrarules/control/api/IDaten.h"

namespace noktrarules_27_0 {

namespace {

constexpr int kOhneDetail = 1;

}  // namespace

void ValidationLogger::regelNichtAusgewertet(const std::string& regel, const std::string& grund) {
    if (logger_->isTraceEnabled()) {
        logger_->info(alvo::concat("Regel <", regel, "> wird nicht ausgewertet. ", grund));
    }
}

void ValidationLogger::regelFeuert(const std::string& regel, const IIdentifier* feld, const IDaten* daten) {
    if (logger_->isTraceEnabled()) {
        logger_->info(alvo::concat("Regel '", regel, "' feuert für '"_l9, daten->getFeldPfad(feld), "'"));
    }
}

void ValidationLogger::regelWirdGeprueft(const std::string& regel) {
    if (logger_->isTraceEnabled()) {
        logger_->trace(alvo::concat("Regel '", regel, "' wird geprüft."_l9));
    }
}

Zeitstempel ValidationLogger::jetzt() const {
    return logger_->isTraceEnabled() ? std::chrono::steady_clock::now() : kKeinZeitstempel;
}

void ValidationLogger::logDauer(std::string_view text, Zeitstempel start) {
    logDauer(text, kOhneDetail, start);
}

void ValidationLogger::logDauer(std::string_view text, int detail, Zeitstempel start) {
    if (start == kKeinZeitstempel || !logger_->isTraceEnabled()) {
        return;
    }
    const auto dauer = duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);
    const std::string zusatz = detail == kOhneDetail ? "" : alvo::concat('(', detail, ')');
    logger_->trace(alvo::concat(text, zusatz, ": ", dauer.count(), " microsec"));
}

}  // namespace noktrarules_27_0

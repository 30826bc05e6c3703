#pragma once

#include <string>
#include <utility>

namespace noktrarules_27_0 {

class DarstellungsInformation;
class IDaten;
class IDefdatenSteuernummer;
class IErgebnis;
class IIdentifier;
class ValidationLogger;

/// Everything that the formal check of one value needs. It owns the value and borrows the rest.
class FormalPruefungsKontext {
public:
    FormalPruefungsKontext(std::string wert, const IIdentifier* identifier, IErgebnis* ergebnis,
                           bool ohneMeldung, const DarstellungsInformation* darstellungsInformation,
                           const IDefdatenSteuernummer* verifiziererKontext, ValidationLogger* logger,
                           const IDaten* daten, bool pelmFehlertexte)
        : wert_(std::move(wert)),
          identifier_(identifier),
          ergebnis_(ergebnis),
          ohneMeldung_(ohneMeldung),
          darstellungsInformation_(darstellungsInformation),
          verifiziererKontext_(verifiziererKontext),
          logger_(logger),
          daten_(daten),
          pelmFehlertexte_(pelmFehlertexte) {}

    const std::string& getWert() const { return wert_; }
    const IIdentifier* getIdentifier() const { return identifier_; }
    IErgebnis* getErgebnis() const { return ergebnis_; }

    /// When set, a failed check answers as usual but adds nothing to the sink.
    bool isOhneMeldung() const { return ohneMeldung_; }

    /// The evaluated display settings.
    const DarstellungsInformation* getDarstellungsInformation() const { return darstellungsInformation_; }

    /// The tax master data; null lets every check pass that would need them.
    const IDefdatenSteuernummer* getVerifiziererKontext() const { return verifiziererKontext_; }

    /// Another name for `getVerifiziererKontext`.
    const IDefdatenSteuernummer* getInt() const { return getVerifiziererKontext(); }

    ValidationLogger* getLogger() const { return logger_; }

    /// Names the field in messages.
    const IDaten* getDaten() const { return daten_; }

    /// Chooses `PelmFehlerLookup` over `DefaultFehlerLookup` for the message templates.
    bool isPelmFehlertexte() const { return pelmFehlertexte_; }

private:
    std::string wert_;
    const IIdentifier* identifier_;
    IErgebnis* ergebnis_;
    bool ohneMeldung_;
    const DarstellungsInformation* darstellungsInformation_;
    const IDefdatenSteuernummer* verifiziererKontext_;
    ValidationLogger* logger_;
    const IDaten* daten_;
    bool pelmFehlertexte_;
};

}  // namespace noktrarules_27_0

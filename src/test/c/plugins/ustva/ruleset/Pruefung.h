#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "comp/noktrarules/control/api/IErgebnis.h"
#include "comp/noktrarules/control/mode/ValidierungsModus.h"
#include "comp/noktrarules/control/support/DatenImpl.h"
#include "plugins/ustva/ruleset/QIValidator_alvo_ustva_2015.h"

#include "support/Anmeldung.h"
#include "support/FakeDefdatenSteuernummer.h"
#include "support/RecordingLogger.h"

namespace alvo_ustva_2015::test {

using Texte = std::vector<std::string>;

struct Befund {
    std::string regel;
    std::string nummer;
    std::string feld;  ///< Its path.
    std::string text;
    bool hinweis = false;

    bool operator==(const Befund&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Befund& befund);

class Befunde : public rules::IErgebnis {
public:
    std::vector<Befund> liste;

    void addHinweis(const std::string& regel, const std::string& nummer, const rules::IIdentifier* feld,
                    const rules::IIdentifier* feld2, const std::string& text, int art) override;
    void addFehler(const std::string& regel, const std::string& nummer, const rules::IIdentifier* feld,
                   const rules::IIdentifier* feld2, const std::string& text, int art) override;
    int getFehlerAnzahl(int) const override { return static_cast<int>(liste.size()); }
};

/// The payload's fields, through the payload reader.
rules::DatenImpl lies(const support::Anmeldung& anmeldung);

/// Validates payloads with all rules and with tax master data, on 15 May 2015.
class Pruefung {
public:
    Pruefung();

    QIValidator_alvo_ustva_2015 validator;
    rules::ValidierungsModus modus;
    support::RecordingLogger logger;

    /// A partial check if fields are given, by their unique names.
    std::vector<Befund> befunde(const support::Anmeldung& anmeldung, const Texte& relevanteFelder = {});

    /// The same as "Kz35 110085065": the element, and the rule's number or the key of a formal error.
    Texte kurz(const support::Anmeldung& anmeldung, const Texte& relevanteFelder = {});

private:
    support::FakeDefdatenSteuernummer defdaten_;
};

}  // namespace alvo_ustva_2015::test

#pragma once

#include <exception>
#include <string>
#include <utility>

#include "comp/alvoqim2/Namespaces.h"
#include "comp/alvoqim2/result/VorgangsErgebnis.h"
#include "host/api/HostObjects.h"
#include "host/api/IVorgang.h"

namespace alvo::qim2 {

class XmlError : public std::exception {
public:
    explicit XmlError(std::string meldung) : meldung_(std::move(meldung)) {}

    const char* what() const noexcept override { return meldung_.c_str(); }

private:
    std::string meldung_;
};

/// The errors and hints of a result document; none for the empty text. Throws `XmlError`.
VorgangsErgebnis readErgebnisXml(const std::string& text);

/// The most errors that `writeErgebnisXml` writes.
std::size_t getMaxFehler(iface::IHostKontext* hostKontext);

/// The result document, with the records that the call asks for, up to the caps in the host's settings.
///
/// `Erfolg` stands for "no record written", even if there were some: only the result code tells the outcome.
std::string writeErgebnisXml(iface::IHostKontext* hostKontext, const iface::IVorgangsParameter& parameter,
                             const VorgangsErgebnis& ergebnis);

}  // namespace alvo::qim2

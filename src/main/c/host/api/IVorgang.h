#pragma once

#include <string>
#include <string_view>

#include "host/api/Export.h"

namespace alvo::plugin2::iface {

class IPluginLogger;

/// One payload block, as the host sees it.
class ALVO_API INutzdatenblock {
public:
    virtual ~INutzdatenblock() = default;

    virtual const std::string& getNutzdatenticket() const = 0;
};

/// The payload blocks of a call. The plug-in makes the object, the host keeps it.
class ALVO_API INutzdaten {
public:
    virtual ~INutzdaten() = default;

    /// Logs which fields there are, never their values. `logger` may be null.
    virtual void logContent(IPluginLogger* logger) const = 0;
};

/// What the host wants of one call.
class ALVO_API IVorgangsParameter {
public:
    virtual ~IVorgangsParameter() = default;

    virtual bool sollFehlerLiefern() const = 0;
    virtual bool sollHinweiseLiefern() const = 0;

    /// Only the fields of the form's first page are to be checked.
    virtual bool sollNurRelevanteFelderPruefen() const = 0;

    virtual bool istTestfall() const = 0;

    /// Also leaves out the check that a printout's files can be written.
    virtual bool istSigniert() const = 0;

    /// True already for `bearbeiteVorgang` when a print follows, so that it checks that each file of the
    /// printout can be written.
    virtual bool istDruckAngefordert() const = 0;
    virtual bool istVorschau() const = 0;
    virtual bool mitErfolgsdaten() const = 0;
    virtual bool mitErfolgsdatenZusatz() const = 0;

    /// The software maker's number from the transfer header, which the plug-in does not read itself. It is
    /// compared with each return's Kz09 exactly, without trimming; any other answer makes the return fail.
    virtual std::string getHerstellerId() const = 0;

    /// Relative to the data directory unless absolute. With several blocks, "%t" stands for the ticket.
    virtual std::string getPdfDateiname() const = 0;

    /// Only for the printout's variable `alvoprint.output.filename`, where it stands as it is between the
    /// year and the tax number. It never shapes the file that is written.
    virtual std::string getAusgabeNamensteil() const = 0;
    virtual std::string getHashcode() const = 0;
    virtual std::string getFusstext() const = 0;

    /// Year to seconds as 14 digits; empty before the return is transmitted.
    virtual std::string getUebermittlungszeitpunkt() const = 0;

    virtual std::string getTestmerker() const = 0;
    virtual std::string getVersandart() const = 0;

    /// The recipient of the whole call, which the plug-in works out at the end of `bearbeiteVorgang`.
    virtual void setEmpfaenger(const std::string& empfaenger) = 0;
    virtual void setEmpfaengerId(const std::string& id) = 0;
};

/// One processing call: a transfer document and what has been made of it so far.
class ALVO_API IVorgang {
public:
    virtual ~IVorgang() = default;

    /// The transfer document; unchanged for as long as the call lives.
    virtual const std::string& getXmlDaten() const = 0;

    /// The content of the data part, as a view into the transfer document.
    virtual void setDatenTeil(std::string_view datenTeil) = 0;

    /// Takes over the list, and must delete it before it unloads the plug-in. A `readNutzdaten` that fails
    /// hands over none.
    virtual void setNutzdaten(INutzdaten* nutzdaten) = 0;

    /// Null until a list was handed over.
    virtual INutzdaten* getNutzdaten() = 0;

    virtual IVorgangsParameter& getVorgangsParameter() = 0;
};

/// The host's message texts. The plug-in only passes them on.
class ALVO_API IFehlertexte {
public:
    virtual ~IFehlertexte() = default;
};

}  // namespace alvo::plugin2::iface

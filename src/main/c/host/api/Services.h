#pragma once

#include <map>
#include <string>

#include "host/api/Export.h"

namespace alvo::plugin2::iface {

class IDefdaten;
class IDruckService;
class IFehlertexte;
class IHostKontext;
class IVorgang;

// The services of a plug-in. The host creates each through the export that was registered for it, which takes
// over the host context, and deletes it before it unloads the plug-in. `getHost` and `getKontext` both answer
// that context.

/// Reads, checks and prints transfer documents. Each operation answers a result code.
class ALVO_API INoktraDataProcessingService {
public:
    static constexpr int kServiceTyp = 2;

    virtual ~INoktraDataProcessingService() = default;

    /// Splits the call's document into payload blocks and hands them to the call. Comes first.
    virtual int readNutzdaten(IVorgang& vorgang, const void* ignoriert) = 0;

    virtual int unsupportedOperation2(const void*, const void*) = 0;
    virtual int unsupportedOperation3(const void*, const void*, const void*) = 0;

    /// Checks the blocks. `ergebnisXml` brings the result document of earlier steps, or is empty, and is
    /// replaced unless the code stops the call. One that cannot be read throws a `std::exception`.
    virtual int bearbeiteVorgang(IVorgang& vorgang, const IDefdaten* defdaten,
                                 const IFehlertexte* fehlertexte, std::string& ergebnisXml) = 0;

    /// Has `druckService` print block after block, up to the first that fails, and answers that code. Checks
    /// nothing: refusing a faulty return is the host's job. Registers its print classes on every call.
    virtual int druckeVorgang(IVorgang& vorgang, const IDefdaten* defdaten, IDruckService& druckService) = 0;

    virtual IHostKontext* getHost() const = 0;
    virtual IHostKontext* getKontext() const = 0;
};

/// Hands out the XML schemas of the data type.
class ALVO_API ISchemaResolverService {
public:
    static constexpr int kServiceTyp = 7;

    virtual ~ISchemaResolverService() = default;

    /// The location of the top-level schema, with "./" in front of its file name.
    virtual bool getSchemaName(std::string& name) const = 0;

    virtual bool isSchemaOption() const = 0;

    /// Finds a schema by its bare file name. `daten` is a zlib stream that stays the plug-in's,
    /// `entpackteGroesse` the size it inflates to. False, with `entpackteGroesse` 0 and the rest as it was,
    /// for a name it does not carry.
    virtual bool resolveSchema(std::string name, const unsigned char*& daten, int& entpackteGroesse,
                               int& gepackteGroesse) const = 0;

    virtual std::string getSchemaTeil() const = 0;
    virtual std::string getSchemaZusatz() const = 0;
    virtual IHostKontext* getHost() const = 0;
    virtual IHostKontext* getKontext() const = 0;
};

/// Tells what the data type allows.
class ALVO_API IProcessingInfoService {
public:
    static constexpr int kServiceTyp = 4;

    virtual ~IProcessingInfoService() = default;

    /// False leaves `wert` as it was.
    virtual bool getProperty(const std::string& name, std::string& wert) const = 0;

    /// A property keeps its first value.
    virtual void setProperty(const std::string& name, const std::string& wert) = 0;

    virtual IHostKontext* getHost() const = 0;
    virtual IHostKontext* getKontext() const = 0;
};

/// Lists the values of the open enumerations.
class ALVO_API ISelectListService {
public:
    static constexpr int kServiceTyp = 1;

    virtual ~ISelectListService() = default;

    /// Appends the select-list document of one field, or of all when `feld` is empty. A field is named by its
    /// path, as `IPrintIdentifier::getName` gives it, or by its element name where no other field has that
    /// name: "Kz81", but not "Kz09". For a name that names no field it answers `kKeineAuswahllisten` and
    /// leaves `dokument` as it was. Otherwise it answers 0 when `dokument` is not empty afterwards, and
    /// `kKeineAuswahllisten` when it is, so text passed in counts as a list: to learn whether a field has a
    /// list, pass an empty text.
    virtual int getSelectList(const std::string& feld, std::string& dokument) const = 0;

    virtual IHostKontext* getHost() const = 0;
    virtual IHostKontext* getKontext() const = 0;
};

using ServiceInformation = std::map<std::string, std::string>;

/// What the host passes to `alvo_plugin2_initialize`. It copies what it keeps.
class ALVO_API IPluginRegistrierung {
public:
    virtual ~IPluginRegistrierung() = default;

    virtual void setVersionen(const std::string& produkt, const std::string& datei,
                              const std::string& mindestensHost) = 0;

    /// `factoryName` is the export that creates the service, a `ServiceFactory<Service>`. `datenart` is the
    /// key that the service is registered under, "UStVA_2015".
    virtual void registriereService(int serviceTyp, const std::string& factoryName,
                                    const std::string& datenart, const ServiceInformation& information) = 0;
};

}  // namespace alvo::plugin2::iface

#pragma once

#include <string>

#include "host/api/Export.h"

namespace alvo::plugin2::iface {

// The objects that the plug-in gets from the host's factories.

/// Whatever the host wants to find again in its factories. A service keeps it, hands it on and deletes it.
class ALVO_API IHostKontext {
public:
    virtual ~IHostKontext() = default;
};

/// The host's settings. Each query answers 0 when it has found the key and set `wert`. docs/hosting.md says
/// which object is asked for which keys, and when.
class ALVO_API IEinstellungen {
public:
    static constexpr int kFactoryId = 1;

    static constexpr const char* KEY_MaxFehler = "ergebnis.anzahlFehler";      ///< A number.
    static constexpr const char* KEY_MaxHinweise = "ergebnis.anzahlHinweise";  ///< A number.
    static constexpr const char* KEY_SchemaGeneration = "transfer.schema_nr";  ///< A number.
    static constexpr const char* KEY_Druckvorlage = "druck.vorlage_xml";   ///< A text: XML or a file's path.
    static constexpr const char* KEY_DatenVerzeichnis = "basis.data_dir";  ///< A path.

    virtual ~IEinstellungen() = default;

    virtual int getTextEigenschaft(const std::string& schluessel, std::string& wert) const = 0;
    virtual int getZahlEigenschaft(const std::string& schluessel, int& wert) const = 0;
    virtual int getPfadEigenschaft(const std::string& schluessel, std::string& wert) const = 0;
};

/// A path as text; nothing here touches the file system.
class ALVO_API IDateipfad {
public:
    static constexpr int kFactoryId = 2;

    virtual ~IDateipfad() = default;

    virtual void setPfad(const std::string& pfad) = 0;
    virtual std::string getPfad() const = 0;
    virtual bool istAbsolut() const = 0;

    /// The path, a separator and `name`, or `name` alone for an empty path: the plug-in passes one when
    /// `basis.data_dir` is empty, and a separator in front would put the file in the root. The object stays
    /// as it is.
    virtual std::string anhaengen(const std::string& name) const = 0;

    /// Splits the path of a file into its directory, with or without a separator at the end, its name without
    /// the extension, and the extension with its dot, or empty. False for a path that names no file, such as
    /// one that ends in a separator: the call then answers 610001032. The plug-in only hands `verzeichnis`
    /// back to `setPfad` before `setDateiname`.
    virtual bool zerlege(std::string& verzeichnis, std::string& basis, std::string& endung) const = 0;

    /// Turns the path of a directory into that of the file `basis` + `endung` in it, with a separator between
    /// unless the path ends in one. `endung` comes with its dot, or is empty.
    virtual void setDateiname(const std::string& basis, const std::string& endung) = 0;
};

/// A file or directory. Operations that answer `bool` answer false on failure.
class ALVO_API IFileSystemObject {
public:
    static constexpr int kFactoryId = 3;

    static constexpr int kTypKeiner = 0;
    static constexpr int kTypDatei = 1;
    static constexpr int kTypAnderer = 2;

    static constexpr int kZugriffVorhanden = 0;
    static constexpr int kZugriffSchreiben = 2;

    virtual ~IFileSystemObject() = default;

    virtual void setPfad(const std::string& pfad) = 0;
    virtual std::string getPfad() const = 0;
    virtual int getTyp() const = 0;
    virtual bool pruefeZugriff(int zugriff) const = 0;

    /// Creates an empty file where there is none.
    virtual bool anlegen() = 0;

    /// No option is defined; pass 0.
    virtual bool loeschen(int optionen) = 0;

    /// False should leave `inhalt` as it was: it holds the text of `druck.vorlage_xml`, and the plug-in goes
    /// on with what is left there, with its own template when that is empty.
    virtual bool lese(std::string& inhalt) const = 0;
};

/// Receives how many blocks of a call are done.
class ALVO_API IFortschritt {
public:
    static constexpr int kFactoryId = 4;

    static constexpr int kPhaseEinlesen = 10;
    static constexpr int kPhaseVerarbeiten = 30;

    virtual ~IFortschritt() = default;

    /// `erledigt` of `gesamt` blocks are read (`kPhaseEinlesen`) or checked (`kPhaseVerarbeiten`).
    virtual void melde(int phase, int erledigt, int gesamt) = 0;
};

enum class Level : int { Trace = 0, Debug = 1, Info = 2, Warning = 3, Error = 4 };

/// A logger of the host. It stays the host's and lives until the plug-in is unloaded. The plug-in asks for it
/// once per load, at its first line, by the name "alvo.plugin2": without a factory then, it stays silent.
class ALVO_API IPluginLogger {
public:
    static constexpr int kFactoryId = 5;

    virtual ~IPluginLogger() = default;

    virtual bool isEnabled(Level level) const = 0;
    virtual void write(const std::string& text, Level level) = 0;
};

}  // namespace alvo::plugin2::iface

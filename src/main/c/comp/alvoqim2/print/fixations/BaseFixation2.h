#pragma once

#include <string>

#include "comp/alvoqim2/Namespaces.h"
#include "comp/alvoqim2/print/Lookup.h"
#include "host/api/print/FormatFixationExternalClass.h"

namespace alvo::print2::businesslogic {

/// The ids of the fields that make up a simple address.
struct DatenLieferantFelder {
    std::string name;
    std::string strasse;
    std::string plz;
    std::string ort;
    std::string telefon;
    std::string email;
};

/// The ids of the fields that make up the full address of a person or a firm.
struct AbsenderFelder {
    std::string bezeichnung;
    std::string vorname;
    std::string name;
    std::string strasse;
    std::string hausnummer;
    std::string hausnummerZusatz;
    std::string plz;
    std::string ort;
    std::string land;
    std::string auslandsPlz;
    std::string postfach;
    std::string postfachPlz;
    std::string postfachOrt;
    std::string grosskundenPlz;
    std::string telefon;
    std::string email;
};

/// Computes the print variables that every kind of return needs. A data type's own fixation makes one, lets
/// it `evaluate`, and then asks for senders and header with its own field ids.
///
/// `parameters` are those of the template's fixation element; one that is not set reads as empty. What cannot
/// be exported is logged and left unset.
class BaseFixation2 : public FormatFixationExternalClass {
public:
    /// Exports the case flags, the page frame, the listed fields and the print mode. Throws `PrintException`,
    /// before anything is set, when the state lacks the data-set service, its print view or the global store.
    void evaluate(FormatState* state, Predecessors predecessors, SimplyTypedMap* parameters,
                  SimplyTypedMap* exports) override;

    void init(FormatState* /*state*/) override {}

    /// Sets `variable` to the tax number in the form of its Land. False when the host cannot convert it or
    /// `defdaten` is null.
    virtual bool exportSteuernummer(const iface::IDefdaten* defdaten, const std::string& steuernummer,
                                    SimplyTypedMap* parameters, SimplyTypedMap* exports,
                                    const std::string& variable);

    /// Sets "export.absender.<nummer>.*". False, with nothing set, unless there is a first name or a name.
    virtual bool exportAbsender(FormatState* state, SimplyTypedMap* parameters, SimplyTypedMap* exports,
                                int nummer, const std::string& ueberschrift, const AbsenderFelder& felder);

    /// Sets `variable` to a text such as "März 2015" and answers true. Throws `boost::bad_lexical_cast` for a
    /// `zeitraum` that is neither empty nor a number.
    virtual bool exportiereAnmeldezeitraumMonatQuartalJahr(SimplyTypedMap* exports,
                                                           const std::string& variable,
                                                           const std::string& jahr,
                                                           const std::string& zeitraum);

    /// Throws `PrintException` for null.
    virtual bool istSteuerfallSigniert(const iface::IPrintDaten* printDaten);

    /// The parameters name the fields of up to two taxpayers.
    virtual void exportNamenSteuerpflichtige(DataSetServicePtr service, SimplyTypedMap* parameters,
                                             SimplyTypedMap* exports);

    /// Leaves a mode alone that the global store already holds. Throws `PrintException` without a data-set
    /// service.
    virtual void exportOperatingMode(FormatState* state, const VariablesPtr& globals);

    /// The footer text and the program version.
    virtual void exportFusszeile(const iface::IPrintDaten* printDaten, const VariablesPtr& globals,
                                 SimplyTypedMap* parameters, SimplyTypedMap* exports);

    // For a subclass to fill: the operating mode itself takes effect through its variable.
    virtual void setupClientMode(const VariablesPtr& globals);
    virtual void setupServerMode(const VariablesPtr& globals);

    /// "25, 3, 2, 0" gives "25.3.2.0".
    virtual std::string formatVersionText(const std::string& version);

    virtual void exportHashcode(const std::string& hashcode, SimplyTypedMap* exports);
    virtual void exportUebermittlungszeitpunkt(const iface::IPrintDaten* printDaten, SimplyTypedMap* exports);

    /// In debug mode only: exports the fields "<property>.1", "<property>.2" and so on up to the first gap,
    /// each under the name that its `property` holds.
    virtual void exportDebugVariables(FormatState* state, SimplyTypedMap* exports,
                                      const std::string& property);

    /// Leaves a flag alone that the global store already holds.
    virtual void exportIstSigniert(const VariablesPtr& globals, const iface::IPrintDaten* printDaten);

    /// The service must have a print view.
    virtual void exportTestfall(DataSetServicePtr service, SimplyTypedMap* exports);

    /// The name of a `PrintMode` and the notice that the page shows for it.
    virtual void exportDruckmodus(int modus, SimplyTypedMap* exports);

    /// Exports each field whose id stands in the comma-separated parameter `listParameter`.
    virtual void exportFeldVariablen(FormatState* state, SimplyTypedMap* parameters, SimplyTypedMap* exports,
                                     const std::string& listParameter, bool optional);

    /// Sets "export.absender.<nummer>.*"; name and address also when they are empty.
    void exportAbsenderDatenLieferant(FormatState* state, SimplyTypedMap* parameters, SimplyTypedMap* exports,
                                      int nummer, const std::string& ueberschrift,
                                      const DatenLieferantFelder& felder);

    /// The recipient's number stands in for a name that the host does not know.
    void exportFinanzamtname(const iface::IPrintDaten* printDaten, SimplyTypedMap* exports);

    /// Proposes a name for the PDF, with the host's part between `leading` and `trailing`. These two may come
    /// from the payload: path separators and control characters in them become "_".
    void exportAusgabedateiname(const iface::IVorgangsParameter* vorgangsParameter,
                                const std::string& leading, const std::string& trailing,
                                SimplyTypedMap* exports);

private:
    /// `kPrintModeUnknown` when the print library has set none.
    static int printMode(const FormatStateVariables& globals);
};

}  // namespace alvo::print2::businesslogic

#pragma once

#include <string>
#include <typeinfo>

#include "comp/alvoqim2/data/QIMNutzdatenListe.h"
#include "comp/alvoqim2/result/VorgangsErgebnis.h"
#include "host/api/HostObjects.h"
#include "host/api/IDefdaten.h"
#include "host/api/ResultCodes.h"

namespace alvo::qim2 {

/// What the host brings along with one processing call. Nothing is owned, and the last two may be null.
class VerarbeitungsKontext {
public:
    VerarbeitungsKontext(iface::IHostKontext* kontext, const iface::IDefdaten* defdaten,
                         const iface::IFehlertexte* fehlertexte)
        : kontext_(kontext), defdaten_(defdaten), fehlertexte_(fehlertexte) {}

    iface::IHostKontext* getKontext() const { return kontext_; }
    const iface::IDefdaten* getDefdaten() const { return defdaten_; }
    const iface::IFehlertexte* getFehlertexte() const { return fehlertexte_; }

private:
    iface::IHostKontext* kontext_;
    const iface::IDefdaten* defdaten_;
    const iface::IFehlertexte* fehlertexte_;
};

/// A node in the tree of steps that carries out a call. There are three kinds; each answers a result code and
/// keeps nothing from one run to the next.
class IStep {
public:
    virtual ~IStep() = default;

    /// How many steps of the class with this `typeid` name there are at and below this node.
    virtual int isStepType(const std::string& typeName) const {
        return typeName == typeid(*this).name() ? 1 : 0;
    }
};

/// A step over the whole call.
class IProcessingStep : public IStep {
public:
    virtual int process(iface::IVorgang& vorgang, const VerarbeitungsKontext& kontext,
                        VorgangsErgebnis& ergebnis) const = 0;
};

/// A step over one payload block.
class INutzdatenProcessingStep : public IStep {
public:
    virtual int process(const iface::IVorgangsParameter& parameter, QIMDaten& block,
                        const VerarbeitungsKontext& kontext, VorgangsErgebnis& ergebnis) const = 0;
};

/// A comparison of the call's first block with another.
class INutzdatenComparison : public IStep {
public:
    virtual int compare(const VerarbeitungsKontext& kontext, const QIMDaten& referenz,
                        const QIMDaten& anderer) const = 0;
};

// What a step cannot do without. Null, with an error in the log, when the call lacks it.
QIMNutzdatenListe* verlangeNutzdaten(iface::IVorgang& vorgang);
const iface::IDefdaten* verlangeDefdaten(const VerarbeitungsKontext& kontext);

}  // namespace alvo::qim2

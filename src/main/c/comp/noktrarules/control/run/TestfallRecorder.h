#pragma once

#include <string>

#include "comp/noktrarules/control/api/IApplikationsBed.h"
#include "comp/noktrarules/control/run/ErgebnisWrapper.h"

namespace noktrarules_27_0 {

class IMetaDataValidierung;
class ValidierungsModus;

/// A scope guard around a validation run. When it ends, also by an exception, it writes the run's input and
/// findings to the debug log as one `Testfall` element.
class TestfallRecorder {
public:
    /// Everything is borrowed and read only at the end. `vollpruefung` tells `checkAll` from `check`.
    TestfallRecorder(const IDaten& daten, const ErgebnisWrapper& ergebnis,
                     const PIIdentifierMenge& relevanteFelder,
                     const ApplikationsBedingungen& applikationsBedingungen, const ValidierungsModus& modus,
                     ILogger& logger, const IMetaDataValidierung* meta, bool vollpruefung);

    /// Never throws.
    ~TestfallRecorder();

    TestfallRecorder(const TestfallRecorder&) = delete;
    TestfallRecorder& operator=(const TestfallRecorder&) = delete;

private:
    std::string testfallOderFehlertext() const;
    std::string testfall() const;

    const ErgebnisWrapper& ergebnis_;
    const IDaten& daten_;
    const PIIdentifierMenge& relevanteFelder_;
    const ApplikationsBedingungen& applikationsBedingungen_;
    const ValidierungsModus& modus_;
    ILogger& logger_;
    const IMetaDataValidierung* meta_;
    bool vollpruefung_;
};

}  // namespace noktrarules_27_0

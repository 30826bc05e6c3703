#pragma once

#include "comp/noktrarules/format/verifier/IFeldtypVordefiniert.h"

namespace noktrarules_27_0 {

/// Gives a verifier its single instance, and conversions for a type that has only one written form.
template <typename Verifier>
class VerifierBase : public IFeldtypVordefiniert {
public:
    static const Verifier& getInstance() {
        static const Verifier instanz;
        return instanz;
    }

    Konvertierung konvertiereNachIntern(const std::string& wert,
                                        const IDefdatenSteuernummer*) const override {
        return {wert, ""};
    }
    Konvertierung konvertiereNachDarstellung(const std::string& wert,
                                             const IDefdatenSteuernummer*) const override {
        return {wert, ""};
    }
};

}  // namespace noktrarules_27_0

#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "comp/noktrarules/control/api/IQIValidator.h"
#include "comp/noktrarules/meta/api/IMetaDatenartVZApp.h"
#include "comp/noktrarules/meta/api/IMetaFeld.h"

namespace support {

/// An object of the meta model that answers whatever `werte` holds, and the empty value for any other key.
template <typename Interface>
class FakeEntity : public Interface {
public:
    mutable std::map<std::string, boost::any> werte;

    const std::set<std::string>* getErlaubteSchluessel() const override { return nullptr; }
    const std::string& getName() const override { return boost::any_cast<const std::string&>(werte["Name"]); }
    const boost::any& getWert(const std::string& schluessel) const override { return werte[schluessel]; }
};

class FakeMetaFeld : public FakeEntity<noktrarules_27_0::IMetaFeld> {
public:
    using Indices = std::pair<unsigned long, unsigned long>;

    mutable std::map<Indices, std::string> kennzahlen;
    mutable std::map<Indices, std::string> sachbereiche;

    const std::string& getKZ(unsigned long i, unsigned long j) const override { return kennzahlen[{i, j}]; }
    const std::string& getSB(unsigned long i, unsigned long j) const override { return sachbereiche[{i, j}]; }
    boost::any getWertParams(const std::string&, const std::vector<boost::any>&) const override { return {}; }
    std::string konvertiere(const std::string& wert, const noktrarules_27_0::DarstellungsInformation*, bool,
                            const noktrarules_27_0::IDefdatenSteuernummer*) const override {
        return wert;
    }
};

class FakeDatenart : public FakeEntity<noktrarules_27_0::IMetaDatenartVZApp> {
public:
    /// By the name or path that they are asked for with.
    std::map<std::string, FakeMetaFeld> felder;

    /// Asking for this field throws `std::runtime_error("defekt")`.
    std::string defektesFeld = "(none)";

    boost::any getWertParams(const std::string& schluessel,
                             const std::vector<boost::any>& parameter) const override {
        const auto name = boost::any_cast<std::string>(parameter.at(0));
        if (schluessel != "MetaFeld" || name == defektesFeld) {
            throw std::runtime_error("defekt");
        }
        const noktrarules_27_0::IMetaFeld* feld = felder.contains(name) ? &felder.at(name) : nullptr;
        return feld;
    }
};

/// A made-up rule set. Its parameters are the properties of `meta`, and its rules are what `regeln` does.
class FakeValidator : public noktrarules_27_0::IQIValidator {
public:
    using IErgebnis = noktrarules_27_0::IErgebnis;
    using ValidierungsModus = noktrarules_27_0::ValidierungsModus;

    FakeDatenart meta;
    std::function<void(IErgebnis&, const ValidierungsModus&)> regeln = [](auto&, auto&) {};

    /// Of the last `check`.
    std::optional<noktrarules_27_0::PIIdentifierMenge> relevanteFelder;

    void checkAll(const noktrarules_27_0::IDaten&, const noktrarules_27_0::ApplikationsBedingungen&,
                  IErgebnis& ergebnis, const ValidierungsModus& modus, noktrarules_27_0::ILogger&) override {
        regeln(ergebnis, modus);
    }
    void check(const noktrarules_27_0::IDaten&, const noktrarules_27_0::PIIdentifierMenge& felder,
               const noktrarules_27_0::ApplikationsBedingungen&, IErgebnis& ergebnis,
               const ValidierungsModus& modus, noktrarules_27_0::ILogger&) override {
        relevanteFelder = felder;
        regeln(ergebnis, modus);
    }
    const noktrarules_27_0::IMetaDatenartVZApp* getMetaDaten() override { return &meta; }
    boost::any getParameter(const std::string& schluessel) const override { return meta.getWert(schluessel); }
};

}  // namespace support

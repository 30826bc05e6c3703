#pragma once

#include <string>
#include <utility>

#include "comp/base/Latin9.h"

namespace noktrarules_27_0 {

/// A kind of problem with a well-formed payload. Which element it concerns is only logged.
class EinleseFehler {
public:
    EinleseFehler(std::string code, std::string text) : code_(std::move(code)), text_(std::move(text)) {}

    static EinleseFehler attributeVorhanden() {
        return {"attributeVorhanden", "Es existieren XML-Elemente mit Attributen."};
    }

    static EinleseFehler versionNichtGesetzt() {
        return {"versionNichtGesetzt", "Es wurde keine Versioninformation für die Datenart gesetzt."_l9};
    }

    std::string getCode() const { return code_; }
    std::string getText() const { return text_; }

private:
    std::string code_;
    std::string text_;
};

}  // namespace noktrarules_27_0

#pragma once

#include <map>
#include <string>

namespace noktrarules_27_0 {

class IDaten;
class ISteuerungsInformation;

/// Where a payload is read to. All three belong to the caller.
struct NutzdatenLeseKontext {
    ISteuerungsInformation* steuerungsInformation = nullptr;

    /// Null discards the fields.
    IDaten* daten = nullptr;

    /// The elements of the section `Zusatzdaten` by name, each with its first text. Null discards them.
    std::map<std::string, std::string>* zusatzdaten = nullptr;
};

}  // namespace noktrarules_27_0

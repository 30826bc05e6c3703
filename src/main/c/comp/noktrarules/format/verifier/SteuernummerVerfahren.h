#pragma once

#include <string_view>

namespace noktrarules_27_0 {

class IPruefziffernverfahrenDefinition;

/// Whether the last of a tax number's 13 digits is the check digit by that procedure; false for a procedure
/// of unknown name. Other than twelve factors, or summands where they count, throw `std::runtime_error`.
bool erfuelltVerfahren(std::string_view steuernummer, const IPruefziffernverfahrenDefinition& verfahren);

}  // namespace noktrarules_27_0

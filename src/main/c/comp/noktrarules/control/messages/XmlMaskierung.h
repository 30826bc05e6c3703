#pragma once

#include <string>
#include <string_view>

namespace noktrarules_27_0 {

/// The text with the five characters that XML reserves written as entities.
std::string xmlZeichenMaskieren(std::string_view text);

/// Control characters become references, and nothing else changes: a text that cannot forge a log line.
std::string maskiereSteuerzeichen(std::string_view text);

/// Like `xmlZeichenMaskieren`, and control characters become references too. What a payload says goes through
/// this on its way to the log, so that it can neither end an attribute value nor forge a line.
std::string maskiereEinzeilig(std::string_view text);

}  // namespace noktrarules_27_0

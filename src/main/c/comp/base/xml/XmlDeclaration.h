#pragma once

#include <string_view>

#include "comp/base/Ascii.h"

namespace alvo {

inline constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

/// Whether the document starts with an XML declaration that names an encoding. The platform takes one that
/// does not for UTF-8, so its readers must know before they parse.
constexpr bool declaresEncoding(std::string_view document) {
    constexpr std::string_view kStart = "<?xml";
    return document.starts_with(kStart) && document.size() > kStart.size() &&
           ascii::isSpace(document[kStart.size()]) &&
           document.substr(0, document.find('>')).find("encoding") != std::string_view::npos;
}

}  // namespace alvo

#pragma once

#include <string>

#include <xercesc/sax/SAXParseException.hpp>

#include "comp/base/Concat.h"
#include "comp/util/xml/Transcoding.h"

namespace alvo::util::xml {

inline std::string codeAndMessage(int code, const XMLCh* message) {
    return concat("Code: ", code, " Nachricht: \"", StrX(message).str(), '"');
}

inline std::string positionAndMessage(const xercesc::SAXParseException& error) {
    return concat("Zeile ", error.getLineNumber(), " Spalte ", error.getColumnNumber(), ". Nachricht: \"",
                  StrX(error.getMessage()).str(), '"');
}

}  // namespace alvo::util::xml

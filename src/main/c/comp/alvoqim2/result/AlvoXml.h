#pragma once

#include <string>

#include "comp/util/xml/XmlStreamWriter.h"

namespace alvo::qim2 {

/// Of every document that host and plug-in exchange.
inline constexpr char kEncoding[] = "ISO-8859-15";

/// Writes the declaration and opens the root, in the namespace that is named after it.
inline void beginneAlvoXml(util::xml::XmlStreamWriter& writer, const std::string& wurzel) {
    writer.setDefaultNamespace("http://www.noktra.example/AlvoXML/1.0/" + wurzel);
    writer.writeStartDocument();
    writer.writeStartElement(wurzel);
}

}  // namespace alvo::qim2

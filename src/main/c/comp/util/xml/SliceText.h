#pragma once

#include <string>
#include <string_view>

#include "comp/util/xml/XmlKnoten.h"

namespace alvo::util::xml {

class Transcoder;

/// The text and the CDATA of a recorded slice up to its first child element, in the transcoder's encoding:
/// references are resolved, line ends become line feeds, and nothing is trimmed. An attribute value is read
/// like element content, so it keeps its tabs and line feeds.
///
/// Throws `std::runtime_error`, naming `path`, for an undeclared entity and a character outside the encoding.
std::string resolveSliceText(std::string_view path, TextSlice slice, Transcoder& transcoder);

}  // namespace alvo::util::xml

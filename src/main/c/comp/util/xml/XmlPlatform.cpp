#include "comp/util/xml/XmlPlatform.h"

#include <xercesc/util/PlatformUtils.hpp>

namespace alvo::util::xml {

XmlPlatform::XmlPlatform() {
    static const Initialisation untilUnload;
}

XmlPlatform::Initialisation::Initialisation() {
    // The name only chooses the language of the platform's messages; no such locale need be installed.
    xercesc::XMLPlatformUtils::Initialize("de_DE.ISO-8859-15");
}

XmlPlatform::Initialisation::~Initialisation() {
    xercesc::XMLPlatformUtils::Terminate();
}

}  // namespace alvo::util::xml

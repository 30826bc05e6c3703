#include "comp/base/xml/XmlPlatform.h"

#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/XMLUni.hpp>

#include "comp/base/Posix.h"

namespace alvo {

XmlPlatform::XmlPlatform() {
    static const Initialisation untilUnload = [] {
        // The transcoding service below the platform never frees its caches. Unloading it would leak them.
        posix::keepLibraryLoaded(xercesc::XMLUni::fgZeroLenString);
        return Initialisation();
    }();
}

XmlPlatform::Initialisation::Initialisation() {
    // The name only chooses the language of the platform's messages; no such locale need be installed.
    xercesc::XMLPlatformUtils::Initialize("de_DE.ISO-8859-15");
}

XmlPlatform::Initialisation::~Initialisation() {
    xercesc::XMLPlatformUtils::Terminate();
}

}  // namespace alvo

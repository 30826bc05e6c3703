/*
 * Turns a format kind and an untyped parameter record into the matching format object. The switch
 * fixes both the class to build and the record type to which the pointer is cast, so the two
 * arguments have to belong together; nothing checks this at run time.
 */
#include "comp/noktrarules/format/definition/FormatDefinitionFactory.h"

#include "comp/noktrarules/format/definition/FormatDefinitionDatum.h"
#include "comp/noktrarules/format/definition/FormatDefinitionDatumBereich.h"
#include "comp/noktrarules/format/definition/FormatDefinitionJa.h"
#include "comp/noktrarules/format/definition/FormatDefinitionJaNein.h"
#include "comp/noktrarules/format/definition/FormatDefinitionString.h"
#include "comp/noktrarules/format/definition/FormatDefinitionVordefiniert.h"
#include "comp/noktrarules/format/definition/FormatDefinitionZahl.h"
#include "comp/noktrarules/meta/api/MetaBeschreibung.h"

namespace noktrarules_27_0 {

namespace {

// The pointer is dereferenced at once and must not be null. Parameter also selects the constructor
// overload, which is how one class can serve several kinds.
template <typename Format, typename Parameter>
std::unique_ptr<IFormatDefinition> create(const void* parameter) {
    return std::make_unique<Format>(*static_cast<const Parameter*>(parameter));
}

}  // namespace

std::unique_ptr<IFormatDefinition> createFormatDefinition(std::int32_t art, const void* parameter) {
    switch (art) {
        case kFormatZahl:
            return create<FormatDefinitionZahl, FormatParameterZahl>(parameter);
        case kFormatString:
            return create<FormatDefinitionString, FormatParameterString>(parameter);
        case kFormatDatum:
            return create<FormatDefinitionDatum, FormatParameterDatum>(parameter);
        case kFormatDatumBereich:
            return create<FormatDefinitionDatumBereich, FormatParameterDatumBereich>(parameter);
        case kFormatJa:
            return create<FormatDefinitionJa, FormatParameterJa>(parameter);
        case kFormatJaNein:
            return create<FormatDefinitionJaNein, FormatParameterJaNein>(parameter);
        case kFormatVordefiniert:
            return create<FormatDefinitionVordefiniert, FormatParameterVordefiniert>(parameter);
        // The two list kinds become string formats as well, and these answer `kFormatString` from
        // `getFormatTyp`, so the kind passed in here cannot be read back from the object.
        case kFormatEnumeration:
            return create<FormatDefinitionString, FormatParameterEnumeration>(parameter);
        case kFormatNichtAbgeschlosseneEnumeration:
            return create<FormatDefinitionString, FormatParameterNichtAbgeschlosseneEnumeration>(parameter);
        // An unknown kind leaves the record untouched.
        default:
            return nullptr;
    }
}

}  // namespace noktrarules_27_0

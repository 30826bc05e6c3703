/*
 * Runs the factory once for every number from 0 to 8, handing it the parameter struct that belongs
 * to the number. The resulting format must name its field type and type number, accept one good
 * value and report an error for a lone line feed. The numbers 9 and -1 give null instead of an
 * exception, whereas a pattern that does not compile throws.
 */
#include "comp/noktrarules/format/definition/FormatDefinitionFactory.h"

#include "comp/noktrarules/format/definition/FormatParameter.h"

#include "support/FormatPruefung.h"

namespace noktrarules_27_0 {
namespace {

template <typename Parameter>
std::unique_ptr<IFormatDefinition> create(int art, const Parameter& parameter) {
    // Only the address is handed on, so art has to match the struct it points to.
    return createFormatDefinition(art, &parameter);
}

TEST(FormatDefinitionFactory, CreatesEveryKind) {
    // The null pointer marks the end of the list, as no count is passed.
    constexpr const char* kWerte[] = {"a", nullptr};
    // Art and typ part ways at 7 and 8: both enumerations report type 1, like the plain string.
    const struct {
        std::unique_ptr<IFormatDefinition> format;
        int typ;
        const char* feldtyp;
        const char* gueltig;
    } cases[] = {
        {create(0, FormatParameterZahl{}), 0, "Zahl", "1"},
        {create(1, FormatParameterString{}), 1, "String", "x"},
        {create(2, FormatParameterDatum{"yyyy"}), 2, "Datum", "2015"},
        {create(3, FormatParameterDatumBereich{"yyyy", false, "-"}), 3, "DatumBereich", "2014-2015"},
        {create(4, FormatParameterJa{"X"}), 4, "Ja", "X"},
        {create(5, FormatParameterJaNein{"J", "N"}), 5, "JaNein", "N"},
        {create(6, FormatParameterVordefiniert{1, 20, "EMail"}), 6, "EMail", "a@beispiel.de"},
        {create(7, FormatParameterEnumeration{"", kWerte, kWerte}), 1, "Enumeration", "a"},
        {create(8, FormatParameterNichtAbgeschlosseneEnumeration{5, kWerte}), 1,
         "NichtAbgeschlosseneEnumeration", "b"},
    };
    for (const auto& [format, typ, feldtyp, gueltig] : cases) {
        EXPECT_EQ(support::eigenschaft(*format, "Feldtyp"), feldtyp);
        EXPECT_EQ(format->getFormatTyp(), typ) << feldtyp;
        EXPECT_EQ(support::pruefeFormat(*format, gueltig).key, "") << feldtyp;
        EXPECT_NE(support::pruefeFormat(*format, "\n").key, "") << feldtyp;
    }
}

TEST(FormatDefinitionFactory, AnUnknownKindIsNullAndABrokenPatternThrows) {
    EXPECT_EQ(createFormatDefinition(9, nullptr), nullptr);
    EXPECT_EQ(createFormatDefinition(-1, nullptr), nullptr);
    EXPECT_THROW(create(1, FormatParameterString{.muster = "("}), std::runtime_error);
}

}  // namespace
}  // namespace noktrarules_27_0

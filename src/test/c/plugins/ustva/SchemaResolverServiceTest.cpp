/*
 * Checks that the resolver hands out zlib-compressed schemas whose inflated text equals the files
 * in the source tree, and that the schema it names depends on a number the host supplies.
 */
#include "plugins/ustva/SchemaResolverService.h"

#include <fstream>
#include <sstream>

#include <gtest/gtest.h>
#include <zlib.h>

#include "support/FakeHost.h"

namespace alvo::ustva::az2015 {
namespace {

class SchemaResolverServiceTest : public testing::Test {
protected:
    std::string schemaName() const {
        std::string name;
        EXPECT_TRUE(service.getSchemaName(name));
        return name;
    }

    support::FakeHost host;
    const SchemaResolverService service{host.newKontext()};
    const unsigned char* daten = nullptr;
    int entpackt = -1;
    int gepackt = -1;
};

TEST_F(SchemaResolverServiceTest, HandsOutBothSchemasAsTheyAreInTheSources) {
    for (const std::string name : {"noktra0810_UStA_201501_extern.xsd", "usta_201501.xsd"}) {
        ASSERT_TRUE(service.resolveSchema(name, daten, entpackt, gepackt));
        // The reported size must be exact: a smaller one makes uncompress fail, a larger one
        // leaves zero bytes at the end of text and breaks the comparison.
        std::string text(entpackt, '\0');
        uLongf groesse = text.size();
        ASSERT_EQ(uncompress(reinterpret_cast<Bytef*>(text.data()), &groesse, daten, gepackt), Z_OK);

        std::ostringstream quelle;
        quelle << std::ifstream(ALVO_SOURCE_DIR "/src/main/c/plugins/ustva/resources/" + name).rdbuf();
        EXPECT_EQ(text, quelle.str());
    }
}

TEST_F(SchemaResolverServiceTest, ResolvesOnlyTheExactFileName) {
    for (const char* name : {"./usta_201501.xsd", "USTA_201501.xsd", "usta_201501", ""}) {
        EXPECT_FALSE(service.resolveSchema(name, daten, entpackt, gepackt)) << name;
        // A miss writes null and 0 over the first two results; the packed size still reads -1, as
        // it did before the call.
        EXPECT_EQ(std::tuple(daten, entpackt, gepackt), std::tuple(nullptr, 0, -1));
    }
}

TEST_F(SchemaResolverServiceTest, NamesTheSchemaOfTheHostsGeneration) {
    EXPECT_EQ(schemaName(), "./noktra0810_UStA_201501_extern.xsd");
    host.zahlen["transfer.schema_nr"] = 11;
    EXPECT_EQ(schemaName(), "./noktra11_UStA_201501_extern.xsd");
    host.withdrawFactory<iface::IEinstellungen>();
    // The number 11 is still set here, but without the settings factory the service falls back to
    // the first name.
    EXPECT_EQ(schemaName(), "./noktra0810_UStA_201501_extern.xsd");
}

}  // namespace
}  // namespace alvo::ustva::az2015

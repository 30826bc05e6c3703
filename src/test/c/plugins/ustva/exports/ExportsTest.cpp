/*
 * Calls the plug-in's exported functions as a host would. It pins down what initialising registers
 * and in which order, what the type and version queries answer, and how the processing information
 * service treats properties that are already set.
 */
#include <memory>

#include <gmock/gmock.h>

#include "comp/alvoqim2/Namespaces.h"
#include "host/api/PluginExports.h"

#include "support/FakeHost.h"

namespace alvo {
namespace {

using testing::ElementsAre;

class MockRegistrierung : public iface::IPluginRegistrierung {
public:
    MOCK_METHOD(void, setVersionen, (const std::string&, const std::string&, const std::string&), (override));
    MOCK_METHOD(void, registriereService,
                (int, const std::string&, const std::string&, const iface::ServiceInformation&), (override));
};

TEST(Exports, RegistersFourServicesAndNamesTheTemplateWithTheLast) {
    // Shared by the four expectations below. Each EXPECT_CALL copies the map into its matcher, so
    // adding the template entry later changes only the last one.
    iface::ServiceInformation information{{"Label-Information", "1.9.9.10.11"},
                                          {"Datenart", "UStVA"},
                                          {"Veranlagungszeitraum", "2015"},
                                          {"QIM Runtime-Version", "27_0"}};
    // Makes the order count: the versions must be set before the first service is registered, and
    // the services must follow as listed.
    const testing::InSequence inOrder;
    MockRegistrierung host;
    const auto expect = [&](int typ, const std::string& factory) {
        EXPECT_CALL(host, registriereService(typ, factory, "UStVA_2015", information));
    };
    EXPECT_CALL(host, setVersionen("25, 3, 2, 0", "2017, 1, 29, 0", "25.0.0.0"));
    expect(1, "alvo_plugin_get_selectlistservice_ustva");
    expect(4, "alvo_plugin_get_processinginformation_service_ustva");
    expect(7, "alvo_plugin_get_schema_resolver_service_ustva");
    information["Druckvorlage-Information"] = "2015_UStVA.xml*1.9.9.10.11";
    expect(2, "alvo_plugin_get_dataprocessing_service_ustva");

    EXPECT_TRUE(alvo_plugin2_initialize(host));
}

TEST(Exports, TellTypeAndVersions) {
    // The 5 shows that the function appends its type and keeps what the list already holds.
    std::vector<std::int32_t> typen{5};
    alvo_plugin_get_types(typen);
    EXPECT_THAT(typen, ElementsAre(5, 2));

    // Filled with 'x' so that the comparison only succeeds if the function writes the closing zero
    // itself.
    std::vector<char> puffer(iface::kVersionPufferGroesse, 'x');
    EXPECT_STREQ(getAlvoSharedLibFileversion(puffer.data()), "2017, 1, 29, 0");
    EXPECT_STREQ(getAlvoSharedLibProductversion(puffer.data()), "25, 3, 2, 0");
}

TEST(Exports, AProcessingPropertyKeepsItsFirstValue) {
    support::FakeHost host;
    // The factory returns a bare pointer that the caller owns.
    const std::unique_ptr<iface::IProcessingInfoService> service(
        alvo_plugin_get_processinginformation_service_ustva(host.newKontext()));
    // Sets a property and reads it back. "eigenes" had no value and takes "neu"; the other two
    // have one from the start, so the new value is ignored without an error.
    const auto nachSetzen = [&](const char* name) {
        service->setProperty(name, "neu");
        std::string wert;
        EXPECT_TRUE(service->getProperty(name, wert));
        return wert;
    };
    std::string wert = "alt";
    EXPECT_FALSE(service->getProperty("eigenes", wert));
    // A failed lookup leaves the caller's string as it was.
    EXPECT_EQ(wert, "alt");
    EXPECT_EQ(nachSetzen("eigenes"), "neu");
    EXPECT_EQ(nachSetzen("isBetaVersion"), "false");
    EXPECT_EQ(nachSetzen("allowPrinting"), "true");
}

}  // namespace
}  // namespace alvo

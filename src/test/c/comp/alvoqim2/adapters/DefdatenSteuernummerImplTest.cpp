/*
 * Tests that the adapter gives out references to answers it reuses, and that a missing answer of
 * the host becomes an exception.
 */
#include "comp/alvoqim2/adapters/DefdatenSteuernummerImpl.h"

#include <gmock/gmock.h>

#include "comp/base/Concat.h"

#include "support/FakeDefdaten.h"

namespace alvo::qim2 {
namespace {

class DefdatenSteuernummerImplTest : public testing::Test {
protected:
    // Declared before the adapter, which takes its address on construction.
    support::FakeDefdaten defdaten;
    const DefdatenSteuernummerImpl adapter{&defdaten};
};

TEST_F(DefdatenSteuernummerImplTest, EachAnswerIsReplacedWholeByTheNext) {
    const rules::IFormatierung& format = adapter.getFormatierung(91);
    // Reads through the reference at each call, so it shows what the adapter holds at that moment.
    const auto muster = [&] {
        return concat(format.getText1(), format.getZahl2(), format.getText2(), format.getZahl1(),
                      format.getText3(), format.getZahl4(), format.getText4(), format.getZahl3());
    };
    EXPECT_EQ(muster(), "3/3/41");
    // The result is ignored on purpose: the older reference `format` must now show the new answer.
    adapter.getFormatierung(23);
    EXPECT_EQ(muster(), "2/3/41");

    const rules::IFinanzamtAdresse& amt = adapter.getFinanzamtAdresse(9181);
    const auto anschrift = [&] {
        return concat(amt.getName(), '|', amt.getAdressteil1(), '|', amt.getAdressteil2(), '|',
                      amt.getAdressteil3());
    };
    EXPECT_EQ(anschrift(), "Musterstadt|Postfach|9181|Musterstadt");
    adapter.getFinanzamtAdresse(9182);
    // The second answer is empty, so nothing of the first office may remain.
    EXPECT_EQ(anschrift(), "|||");

    // Fills the definition first, so that leftovers would show up in the factors checked below.
    adapter.getPruefziffernverfahren(91, 9181, 815);
    const rules::IPruefziffernverfahrenDefinition& verfahren =
        adapter.getPruefziffernverfahren(23, 2324, 815);
    EXPECT_EQ(verfahren.getName(), "11er-Verfahren");
    EXPECT_THAT(verfahren.getFaktoren(), testing::ElementsAre(0, 0, 2, 9, 0, 8, 7, 6, 5, 4, 3, 2));

    // Goes from one pattern to none, which would fail if patterns were added to the old list.
    EXPECT_EQ(adapter.getNegativmuster(91).size(), 1U);
    EXPECT_EQ(adapter.getNegativmuster(23).size(), 0U);
}

// The adapter turns a missing answer into `std::runtime_error`, and it refuses a null source
// already in its constructor.
TEST_F(DefdatenSteuernummerImplTest, NeverFollowsANullPointerOfTheHost) {
    EXPECT_THROW(adapter.getFormatierung(99), std::runtime_error);
    EXPECT_THROW(adapter.getPruefziffernverfahren(99, 9981, 815), std::runtime_error);
    EXPECT_THROW(DefdatenSteuernummerImpl(nullptr), std::runtime_error);
}

}  // namespace
}  // namespace alvo::qim2

/*
 * Puts values into transfer data blocks under identifiers and checks how they come back, by lookup
 * or in the order of the iterator. Three kinds of identifier serve as keys, so that a test can
 * vary the name, the indices, the Usb index or the namespace on its own. Further tests cover
 * blocks with a common identifier pool, the path a field gets in the transfer document, and the
 * log lines for a list of blocks.
 */
#include "comp/alvoqim2/data/QIMDaten.h"

#include <gmock/gmock.h>

#include "comp/alvoqim2/Log.h"
#include "comp/alvoqim2/data/QIMNutzdatenListe.h"
#include "comp/base/Latin9.h"
#include "comp/noktrarules/values/identifier/IdentifierImpl.h"

#include "support/FakeHost.h"
#include "support/Thrown.h"

namespace alvo::qim2 {
namespace {

using rules::IdentifierImpl;
using testing::ElementsAre;

/// The runtime's identifier in a namespace of its own.
class InLieferung2 : public rules::IIdentifier {
public:
    explicit InLieferung2(IdentifierImpl feld) : feld_(std::move(feld)) {}

    const std::string& getName() const override { return feld_.getName(); }
    const rules::IndexListe& getIndices() const override { return feld_.getIndices(); }
    std::int32_t getUsbIndex() const override { return feld_.getUsbIndex(); }
    const std::string& getNamensraum() const override { return namensraum_; }
    IIdentifier* clone() const override { return new InLieferung2(*this); }

private:
    IdentifierImpl feld_;
    // The other parts are passed through from feld_, so this value is the one difference from the
    // wrapped identifier.
    std::string namensraum_ = "L2";
};

std::vector<std::string> werteVon(const QIMDaten& block) {
    std::vector<std::string> werte;
    // The iterator belongs to the unique_ptr and is freed after the loop. hasNext() is asked
    // before the first getWert(), so an empty block gives an empty vector.
    for (const std::unique_ptr<rules::IDatenIterator> it(block.createIterator()); it->hasNext(); it->next()) {
        werte.push_back(it->getWert());
    }
    return werte;
}

// The values go in in the reverse of the expected order, so a block that merely kept the order of
// insertion would fail.
TEST(QIMDaten, OrdersValuesByNameUsbIndicesAndNamespace) {
    QIMDaten block("");
    EXPECT_THAT(werteVon(block), ElementsAre());
    block.setWert(QIMIdentifier("/Ä"_l9, {1, 1}), "umlaut");
    block.setWert(QIMIdentifier("/B", {1, 1}), "name");
    // With the smaller indices {1, 1} this still sorts after "index" with {1, 10}, so the Usb
    // index outranks the indices.
    block.setWert(IdentifierImpl("/A", {1, 1}, 1), "usb");
    // Sorts after {1, 2} and {1, 2, 1}, because indices compare as numbers; as text, "10" would
    // come before "2".
    block.setWert(QIMIdentifier("/A", {1, 10}), "index");
    block.setWert(QIMIdentifier("/A", {1, 2, 1}), "longer");
    block.setWert(InLieferung2(IdentifierImpl("/A", {1, 2}, -2)), "namespace");
    block.setWert(QIMIdentifier("/A", {1, 2}), "replaced");
    // Equal to the previous key in all four parts, so it overwrites "replaced": eight calls leave
    // seven values.
    block.setWert(IdentifierImpl("/A", {1, 2}, -2), "first");
    EXPECT_THAT(werteVon(block),
                ElementsAre("first", "namespace", "longer", "index", "usb", "name", "umlaut"));
}

TEST(QIMDaten, BlocksThatShareTheirIdentifiersKeepTheirValuesApart) {
    const QIMIdentifier a("/A", {1, 1});
    const QIMIdentifier b("/B", {1, 1});
    auto pool = std::make_shared<IdentifierPool>();
    auto erster = std::make_unique<QIMDaten>("", pool);
    QIMDaten zweiter("", std::move(pool));
    erster->setWert(a, "1");
    // An empty value still makes the field present. getWert() also returns "" for a missing field,
    // so only istFeldVorhanden() can tell the two apart.
    erster->setWert(b, "");
    zweiter.setWert(a, "2");

    EXPECT_EQ(erster->getWert(&a), "1");
    EXPECT_TRUE(erster->istFeldVorhanden(b));
    erster.reset();
    EXPECT_EQ(zweiter.getWert(&a), "2");
    EXPECT_EQ(zweiter.getWert(&b), "");
    EXPECT_FALSE(zweiter.istFeldVorhanden(b));
    EXPECT_EQ(zweiter.getWert(nullptr), "");
}

TEST(QIMDaten, RefusesAnIdentifierWithOneIndex) {
    QIMDaten block("");
    // IdentifierImpl itself accepts a single index; the minimum of two is enforced by
    // QIMIdentifier and by each of the three block calls below.
    const IdentifierImpl feld("/A", {1}, -2);
    EXPECT_EQ(support::thrownBy<std::invalid_argument>([] { QIMIdentifier("/A", {1}); }),
              "Es sind immer mindestens zwei Indizes anzugeben");
    EXPECT_THROW(QIMIdentifier{feld}, std::invalid_argument);
    EXPECT_THROW(block.setWert(feld, "x"), std::invalid_argument);
    EXPECT_THROW(block.getWert(&feld), std::invalid_argument);
    EXPECT_THROW(block.istFeldVorhanden(feld), std::invalid_argument);
}

TEST(QIMIdentifier, EqualsAnyIdentifierWithTheSameFourParts) {
    const QIMIdentifier feld("/A/B", {1, 2});
    EXPECT_TRUE(feld == IdentifierImpl("/A/B", {1, 2}, -2));
    EXPECT_FALSE(feld == IdentifierImpl("/A/B", {1}, -2));
    EXPECT_FALSE(feld == IdentifierImpl("/A/B", {1, 2}, 1));
    EXPECT_FALSE(feld == InLieferung2(IdentifierImpl("/A/B", {1, 2}, -2)));
}

TEST(QIMDaten, LocatesAFieldInTheTransferDocument) {
    // The last index belongs to the last step and the others fill the steps from the front. Too
    // few leave [*] in the gap: {2, 3} on /A/B/C gives A[2], B[*], C[3]. Surplus ones in the
    // middle are dropped: {7, 8, 9} on /A/B gives A[7], B[9]. Text before the first slash is left
    // out.
    const struct {
        IdentifierImpl feld;
        const char* pfad;
    } cases[] = {
        {{"/A/B/C", {2, 3, 4}, -2}, "/N[1]/A[2]/B[3]/C[4]"},
        {{"/A/B/C", {2, 3}, -2}, "/N[1]/A[2]/B[*]/C[3]"},
        {{"/A/B", {7, 8, 9}, -2}, "/N[1]/A[7]/B[9]"},
        {{"P/A/B", {4, 5}, -2}, "/N[1]/A[4]/B[5]"},
        {{"/A/B", {}, -2}, "/N[1]/A[*]/B[*]"},
        {{"Jahr", {1, 1}, -2}, "/N[1]"},
    };
    const QIMDaten block("/N[1]");
    for (const auto& [feld, pfad] : cases) {
        EXPECT_EQ(block.getFeldPfad(&feld), pfad);
    }
    EXPECT_EQ(block.getFeldPfad(nullptr), "");
}

TEST(QIMNutzdatenListe, LogsItsFieldsButNeverTheirValues) {
    support::FakeHost host;
    QIMNutzdatenListe liste;
    liste.add(std::make_shared<QIMDaten>(""));
    liste.add(std::make_shared<QIMDaten>(""));
    liste.get(0).setWert(QIMIdentifier("/A/B", {1, 2}), "geheim");
    EXPECT_THROW(liste.get(2), std::out_of_range);
    EXPECT_THROW(liste.get(-1), std::out_of_range);

    // A null logger is accepted and writes nothing; the expected lines all come from the second
    // call.
    liste.logContent(nullptr);
    host.logLevel = Level::Debug;
    liste.logContent(&host.logger());
    EXPECT_THAT(
        host.log,
        ElementsAre("2 QIMNutzdatenListe  Nutzdatenliste mit 2 Nutzdatensaetzen:",
                    "1 QIMNutzdatenListe  - 1. Nutzdatensatz:", "1 QIMDaten  Nutzdaten mit 1 Feldern.",
                    "1 QIMDaten  /A/B (1, 2), Usb: -2, Index Lieferung: DEFAULT",
                    "1 QIMNutzdatenListe  - 2. Nutzdatensatz:", "1 QIMDaten  Nutzdaten mit 0 Feldern."));
}

}  // namespace
}  // namespace alvo::qim2

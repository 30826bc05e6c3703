#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "comp/alvoqim2/data/QIMIdentifier.h"
#include "comp/noktrarules/control/api/IDaten.h"
#include "host/api/IVorgang.h"

namespace alvo::qim2 {

/// The kinds of recipient that a block's recipient id tells apart.
inline constexpr char kEmpfaengerFinanzamt[] = "F";
inline constexpr char kEmpfaengerLand[] = "L";

/// So many digits at the front of a tax office's number are its Land.
inline constexpr std::size_t kLandStellen = 2;

/// The identifiers in use. Blocks mostly fill the same fields, and an identifier is several times the size of
/// a value, so the blocks of a document share one of these.
using IdentifierPool = std::set<QIMIdentifier, IdentifierOrdnung>;

/// The keys point into an `IdentifierPool`.
using Feldwerte = std::map<const QIMIdentifier*, std::string, IdentifierOrdnung>;

/// Walks the values of a block, for the rules runtime and the host alike. It must not outlive the block.
class QIMDatenIterator final : public rules::IDatenIterator, public iface::IPrintDatenIterator {
public:
    QIMDatenIterator(Feldwerte::const_iterator position, Feldwerte::const_iterator ende)
        : position_(position), ende_(ende) {}

    bool hasNext() const override { return position_ != ende_; }
    void next() override { ++position_; }
    const QIMIdentifier* getIdentifier() const override { return position_->first; }
    std::string getWert() const override { return position_->second; }

private:
    Feldwerte::const_iterator position_;
    Feldwerte::const_iterator ende_;
};

/// One payload block: the texts of its header and its field values.
///
/// Reading or storing a value under an identifier of fewer than two indices throws `std::invalid_argument`.
class QIMDaten : public rules::IDaten, public iface::INutzdatenblock {
public:
    /// Picks one of the block's texts.
    using TextGetter = const std::string& (QIMDaten::*)() const;

    /// `basisPfad` is where the block's payload stands in the transfer document.
    explicit QIMDaten(std::string basisPfad,
                      std::shared_ptr<IdentifierPool> pool = std::make_shared<IdentifierPool>());

    /// Both answer "" for null.
    std::string getWert(const rules::IIdentifier* feld) const override;
    std::string getFeldPfad(const rules::IIdentifier* feld) const override;

    rules::IDatenIterator* createIterator() const override;
    void setWert(const rules::IIdentifier& feld, std::string wert) override;

    /// The caller owns the iterator.
    virtual iface::IPrintDatenIterator* createPrintIterator() const;

    /// Logs which fields there are, never their values. `logger` may be null.
    virtual void logContent(iface::IPluginLogger* logger) const;

    /// Also true for a field whose value is empty.
    bool istFeldVorhanden(const rules::IIdentifier& feld) const;

    /// Stands on the field's value and runs on to the end of the block; at the end when there is none.
    QIMDatenIterator sucheFeld(const rules::IIdentifier& feld) const;

    /// The recipient and its id as the steps judge them: without the blanks, tabs and line breaks around
    /// them, which a pretty-printer may add. Views into the block; the getters below keep the texts as they
    /// came.
    std::string_view getEmpfaengerGetrimmt() const;
    std::string_view getEmpfaengerIdGetrimmt() const;

    bool gehtAnFinanzamt() const { return getEmpfaengerIdGetrimmt() == kEmpfaengerFinanzamt; }

    const std::string& getNutzdatenticket() const override { return nutzdatenticket_; }
    const std::string& getHeaderVersion() const { return headerVersion_; }
    const std::string& getVersion() const { return version_; }
    const std::string& getDatenart() const { return datenart_; }
    const std::string& getEmpfaengerId() const { return empfaengerId_; }
    const std::string& getEmpfaenger() const { return empfaenger_; }
    const std::string& getProduktName() const { return produktName_; }
    const std::string& getProduktVersion() const { return produktVersion_; }
    const std::string& getDatenLieferant() const { return datenLieferant_; }

    void setNutzdatenticket(std::string text) { nutzdatenticket_ = std::move(text); }
    void setHeaderVersion(std::string text) { headerVersion_ = std::move(text); }
    void setVersion(std::string text) { version_ = std::move(text); }
    void setDatenart(std::string text) { datenart_ = std::move(text); }
    void setEmpfaengerId(std::string text) { empfaengerId_ = std::move(text); }
    void setEmpfaenger(std::string text) { empfaenger_ = std::move(text); }
    void setProduktName(std::string text) { produktName_ = std::move(text); }
    void setProduktVersion(std::string text) { produktVersion_ = std::move(text); }
    void setDatenLieferant(std::string text) { datenLieferant_ = std::move(text); }

private:
    std::string basisPfad_;
    std::string nutzdatenticket_;
    std::string headerVersion_;
    std::string version_;
    std::string datenart_;
    std::string empfaengerId_;
    std::string empfaenger_;
    std::string produktName_;
    std::string produktVersion_;
    std::string datenLieferant_;
    std::shared_ptr<IdentifierPool> pool_;
    Feldwerte werte_;
};

}  // namespace alvo::qim2

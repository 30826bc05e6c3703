#pragma once

#include <string>

#include "comp/alvoqim2/Namespaces.h"
#include "host/api/IFinanzamtsdaten.h"

namespace alvo::qim2 {

/// The data of one tax office, for the host to fill.
class Finanzamtsdaten final : public iface::IFinanzamtsdaten {
public:
    const std::string& getFinanzamtsnummer() const override { return finanzamtsnummer_; }
    void setFinanzamtsnummer(const std::string& text) override { finanzamtsnummer_ = text; }
    bool getKennzeichen1() const override { return kennzeichen1_; }
    void setKennzeichen1(bool gesetzt) override { kennzeichen1_ = gesetzt; }
    bool getKennzeichen2() const override { return kennzeichen2_; }
    void setKennzeichen2(bool gesetzt) override { kennzeichen2_ = gesetzt; }
    const std::string& getName1() const override { return name1_; }
    void setName1(const std::string& text) override { name1_ = text; }
    const std::string& getName2() const override { return name2_; }
    void setName2(const std::string& text) override { name2_ = text; }
    const std::string& getAdressteil1() const override { return adressteil1_; }
    void setAdressteil1(const std::string& text) override { adressteil1_ = text; }
    const std::string& getAdressteil2() const override { return adressteil2_; }
    void setAdressteil2(const std::string& text) override { adressteil2_ = text; }
    const std::string& getAdressteil3() const override { return adressteil3_; }
    void setAdressteil3(const std::string& text) override { adressteil3_ = text; }

#define ALVO_DEFINE_ACCESSORS(nummer)                        \
    const std::string& getText##nummer() const override {    \
        return text##nummer##_;                              \
    }                                                        \
    void setText##nummer(const std::string& text) override { \
        text##nummer##_ = text;                              \
    }
    ALVO_FINANZAMT_FREIE_TEXTE(ALVO_DEFINE_ACCESSORS)
#undef ALVO_DEFINE_ACCESSORS

private:
    std::string finanzamtsnummer_;
    bool kennzeichen1_ = true;
    bool kennzeichen2_ = false;
    std::string name1_;
    std::string name2_;
    std::string adressteil1_;
    std::string adressteil2_;
    std::string adressteil3_;

#define ALVO_DEFINE_MEMBER(nummer) std::string text##nummer##_;
    ALVO_FINANZAMT_FREIE_TEXTE(ALVO_DEFINE_MEMBER)
#undef ALVO_DEFINE_MEMBER
};

}  // namespace alvo::qim2

#pragma once

#include <string>

#include "host/api/print/DataItem.h"

namespace alvo::print2 {

/// One field value with what is needed to format it.
class ALVO_API DataField : public BaseObject {
public:
    struct Content {
        std::string kennung;
        std::string wert;
        std::string feldformat;  ///< Such as "String" or "GeldBetragMitCent".
        std::string sachbereich;
        std::string kennzahl;
        std::string einheit;
        int nachkommastellen = 0;
        std::string datumsformat;  ///< In the letters TT, MM and JJJJ.
        std::string vordefinierterTyp;
    };

    explicit DataField(Content content) : content_(std::move(content)) {}

    const std::string& getWert() const { return content_.wert; }
    const std::string& getKennung() const { return content_.kennung; }
    bool hatSachbereich() const { return !content_.sachbereich.empty(); }
    const std::string& getSachbereich() const { return content_.sachbereich; }
    bool hatKennzahl() const { return !content_.kennzahl.empty(); }
    const std::string& getKennzahl() const { return content_.kennzahl; }
    const std::string& getFeldformat() const { return content_.feldformat; }
    const std::string& getEinheit() const { return content_.einheit; }
    int getNachkommastellen() const { return content_.nachkommastellen; }
    const std::string& getDatumsformat() const { return content_.datumsformat; }
    const std::string& getVordefinierterTyp() const { return content_.vordefinierterTyp; }

private:
    Content content_;
};

class ALVO_API DataItemDataField : public DataField {
public:
    DataItemDataField(Content content, BaseIntrusivePtr<AbstractDataItem> item)
        : DataField(std::move(content)), item_(std::move(item)) {}

    /// May be null, but the plug-in's attendants need it: hand them the field that `getDataField` gives.
    const BaseIntrusivePtr<AbstractDataItem>& getDataItem() const { return item_; }

private:
    BaseIntrusivePtr<AbstractDataItem> item_;
};

}  // namespace alvo::print2

#include "support/Transfer.h"

#include "comp/base/Concat.h"

namespace support {

using alvo::concat;

std::string Block::xml() const {
    return concat("<Nutzdatenblock>\n<NutzdatenHeader version=\"", headerVersion, "\"><NutzdatenTicket>",
                  ticket, "</NutzdatenTicket><Empfaenger id=\"F\">", empfaenger,
                  "</Empfaenger><Hersteller><ProduktName>Buchhaltung</ProduktName>"
                  "<ProduktVersion>1.0</ProduktVersion></Hersteller></NutzdatenHeader>\n<Nutzdaten>",
                  nutzdaten, "</Nutzdaten>\n</Nutzdatenblock>\n");
}

std::string transfer(const std::vector<Block>& bloecke, const std::string& prolog) {
    std::string xml =
        concat("<?xml version=\"1.0\" encoding=\"ISO-8859-15\"?>\n", prolog,
               "<Noktra xmlns=\"http://www.noktra.example/2002/XMLSchema\">\n<TransferHeader version=\"8\">"
               "<Verfahren>NoktraAnmeldung</Verfahren><DatenArt>UStVA</DatenArt><HerstellerID>",
               kHerstellerId, "</HerstellerID></TransferHeader>\n<DatenTeil>\n");
    for (const Block& block : bloecke) {
        xml += block.xml();
    }
    return xml + "</DatenTeil>\n</Noktra>";
}

std::string transfer(const Anmeldung& anmeldung) {
    return transfer({Block{anmeldung.xml()}});
}

std::string ersetzt(std::string text, const std::string& alt, const std::string& neu) {
    return text.replace(text.find(alt), alt.size(), neu);
}

std::vector<std::string> textsOf(const std::string& xml, const std::string& element) {
    const std::string startTag = concat('<', element, '>');
    std::vector<std::string> texts;
    for (std::size_t start = xml.find(startTag); start != std::string::npos;
         start = xml.find(startTag, start)) {
        start += startTag.size();
        texts.push_back(xml.substr(start, xml.find(concat("</", element, '>'), start) - start));
    }
    return texts;
}

}  // namespace support

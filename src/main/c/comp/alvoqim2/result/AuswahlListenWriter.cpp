/*
 * Gathers select lists in a map and writes them as one document on destruction, so the target
 * string must outlive this object.
 */
#include "comp/alvoqim2/result/AuswahlListenWriter.h"

#include "comp/alvoqim2/result/AlvoXml.h"

namespace alvo::qim2 {

AuswahlListenWriter::AuswahlListenWriter(std::string& dokument)
    : XmlStreamWriter(&dokument, kEncoding, true) {}

// Destructors are noexcept by default; without noexcept(false), an exception thrown while writing
// would end the program.
AuswahlListenWriter::~AuswahlListenWriter() noexcept(false) {
    if (listen_.empty()) {
        return;
    }
    beginneAlvoXml(*this, "AlvoGetAuswahlListen");
    for (const auto& [kennung, werte] : listen_) {
        writeStartElement("AuswahlListe");
        writeTextElement("Feldkennung", kennung);
        for (const std::string& wert : werte) {
            writeTextElement("ListenElement", wert);
        }
        writeEndElement();
    }
    writeEndDocument();
}

void AuswahlListenWriter::addAuswahlListe(const std::string& kennung, const std::vector<std::string>& werte) {
    // try_emplace leaves an existing entry untouched.
    listen_.try_emplace(kennung, werte);
}

}  // namespace alvo::qim2

#pragma once

#include <map>
#include <string>
#include <vector>

#include "comp/util/xml/XmlStreamWriter.h"

namespace alvo::qim2 {

/// Collects select lists and, when it is destroyed, appends their document to `dokument`, sorted by field.
/// Without a list it writes nothing.
class AuswahlListenWriter : private util::xml::XmlStreamWriter {
public:
    explicit AuswahlListenWriter(std::string& dokument);
    ~AuswahlListenWriter() noexcept(false);

    /// A field keeps its first list.
    void addAuswahlListe(const std::string& kennung, const std::vector<std::string>& werte);

private:
    std::map<std::string, std::vector<std::string>> listen_;
};

}  // namespace alvo::qim2

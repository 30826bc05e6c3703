#pragma once

#include <string>
#include <vector>

#include "support/Anmeldung.h"

namespace support {

/// One block of a transfer document. Every text goes in as it stands, markup included.
struct Block {
    std::string nutzdaten = gueltig().xml();
    std::string ticket = "1";
    std::string empfaenger = "9181";
    std::string headerVersion = "10";

    std::string xml() const;
};

/// A transfer document of the maker `kHerstellerId`. `prolog` stands between declaration and root.
std::string transfer(const std::vector<Block>& bloecke, const std::string& prolog = "");
std::string transfer(const Anmeldung& anmeldung);

/// The text with its first `alt` replaced; throws `std::out_of_range` when there is none.
std::string ersetzt(std::string text, const std::string& alt, const std::string& neu);

/// The contents of all elements of that name, in a document where they do not nest.
std::vector<std::string> textsOf(const std::string& xml, const std::string& element);

}  // namespace support

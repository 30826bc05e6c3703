#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "comp/util/xml/XmlKnoten.h"

namespace alvo::util::xml {

class Transcoder;
using TranscoderHolder = std::shared_ptr<Transcoder>;

/// The answers of one reading pass. They point into the text that was read, which must outlive them. Copies
/// and sub-results share what was recorded: they are cheap, and may outlive the result they came from.
///
/// An index is the one that `XPath::add` returned; an unknown index or path counts as a path without a match.
class XmlLeseErgebnis {
public:
    enum Status : std::int32_t {
        kOk = 0,
        kWrongEncoding = 1,
        kPlatformError = 2,
        kParseError = 3,
        kNoResults = 5,
    };

    using Entries = std::vector<XmlKnoten>;

    XmlLeseErgebnis() = default;

    /// An encoding that the platform does not know gives `kWrongEncoding` and no entries.
    XmlLeseErgebnis(Entries entries, std::string_view encoding, bool encodingDeclared);

    /// A failed pass.
    XmlLeseErgebnis(Status status, std::string message, bool encodingDeclared);

    /// A failed pass with what it had recorded until then.
    XmlLeseErgebnis(Status status, std::string message, Entries entries, std::string_view encoding,
                    bool encodingDeclared);

    bool hasError() const { return status_ != kOk; }
    Status getStatus() const { return status_; }
    std::string getErrorMessage() const { return message_; }
    bool hasEncodingDeclaration() const { return encodingDeclared_; }

    bool hasValues(std::size_t index) const { return countResults(index) > 0; }
    std::size_t countResults(std::size_t index) const { return entry(index).values.size(); }

    /// The first match as `resolveSliceText` gives it: references resolved, up to the first child element,
    /// untrimmed. Empty without a match. Only the text accessors throw (`std::runtime_error`).
    std::string getText(std::size_t index) const;
    std::vector<std::string> getTexts(std::size_t index) const;

    /// The source text of the first match. Without a match the outputs are left alone.
    bool getNode(std::size_t index, const char*& start, std::size_t& length) const;
    std::vector<TextSlice> getNodes(std::size_t index) const;

    /// For each match, the namespaces that the element itself declares.
    std::vector<NamespaceMap> getNamespaces(std::size_t index) const;

    /// The answers for the child paths within the first match; `kNoResults` when there are none.
    XmlLeseErgebnis getResult(std::size_t index) const;
    std::vector<XmlLeseErgebnis> getResults(std::size_t index) const;

    // The same by the text of a path, exactly as it was given to `XPath::fromText`.
    bool hasValuesByXPath(std::string_view path) const { return hasValues(indexOf(path)); }
    std::size_t countResultsByXPath(std::string_view path) const { return countResults(indexOf(path)); }
    std::string getTextByXPath(std::string_view path) const { return getText(indexOf(path)); }
    std::vector<std::string> getTextsByXPath(std::string_view path) const { return getTexts(indexOf(path)); }
    bool getNodeByXPath(std::string_view path, const char*& start, std::size_t& length) const {
        return getNode(indexOf(path), start, length);
    }
    std::vector<TextSlice> getNodesByXPath(std::string_view path) const { return getNodes(indexOf(path)); }
    std::vector<NamespaceMap> getNamespacesByXPath(std::string_view path) const {
        return getNamespaces(indexOf(path));
    }
    XmlLeseErgebnis getResultByXPath(std::string_view path) const { return getResult(indexOf(path)); }
    std::vector<XmlLeseErgebnis> getResultsByXPath(std::string_view path) const {
        return getResults(indexOf(path));
    }

private:
    const XmlKnoten& entry(std::size_t index) const;
    std::size_t indexOf(std::string_view path) const;
    XmlLeseErgebnis subResult(const Entries& entries) const;

    /// Keeps the whole tree of the pass alive. Null for no entries.
    std::shared_ptr<const Entries> entries_;
    std::string message_;
    TranscoderHolder transcoder_;
    Status status_ = kOk;
    bool encodingDeclared_ = false;
};

}  // namespace alvo::util::xml

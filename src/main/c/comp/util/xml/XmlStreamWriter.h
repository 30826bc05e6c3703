#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace alvo::util::xml {

class XmlStreamWriterException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Appends XML to the caller's text, call by call. The latest tag stays open for attributes until something
/// else is written. Bytes are never transcoded and names never checked. Lines end in CR LF; a level is a tab.
///
/// `XmlStreamWriterException` is thrown for an attribute without an open tag, an end tag without an open
/// element and a namespace without a prefix. An overload that is given a prefix ignores the URI.
class XmlStreamWriter {
public:
    /// `output` must outlive the writer. `encoding` only goes into the XML declaration.
    XmlStreamWriter(std::string* output, std::string_view encoding, bool indent);

    /// Declared on the first tag, so it must be set before that.
    void setDefaultNamespace(std::string_view uri);
    void setDefaultNamespaceDeclared(bool declared);
    void declareDefaultNamespace();

    /// Only records the prefix; `writeNamespace` declares it.
    void setPrefix(std::string_view prefix, std::string_view uri);

    /// Empty for an unknown URI.
    std::string getPrefix(std::string_view uri) const;

    /// Empty for the default namespace; throws for an unknown URI.
    std::string resolvePrefix(std::string_view uri) const;

    void writeStartDocument(std::string_view version = "1.0");
    void writeStartDocument(std::string_view encoding, std::string_view version);

    /// Ends every open element. The destructor does not.
    void writeEndDocument();

    void writeStartElement(std::string_view name);
    void writeStartElement(std::string_view uri, std::string_view localName);
    void writeStartElement(std::string_view prefix, std::string_view localName, std::string_view uri);
    void writeEndElement();

    void writeEmptyElement(std::string_view name);
    void writeEmptyElement(std::string_view uri, std::string_view localName);
    void writeEmptyElement(std::string_view prefix, std::string_view uri, std::string_view localName);

    /// An empty text gives an empty-element tag.
    void writeTextElement(std::string_view name, std::string_view text);
    void writeTextElement(std::string_view uri, std::string_view localName, std::string_view text);
    void writeTextElementIfNotEmpty(std::string_view name, std::string_view text);
    void writeTextElementIfNotEmpty(std::string_view uri, std::string_view localName, std::string_view text);

    void writeAttribute(std::string_view name, std::string_view value);
    void writeAttribute(std::string_view uri, std::string_view name, std::string_view value);
    void writeAttribute(std::string_view prefix, std::string_view uri, std::string_view name,
                        std::string_view value);
    void writeDefaultNamespace(std::string_view uri);
    void writeNamespace(std::string_view prefix, std::string_view uri);

    void writeCharacters(std::string_view text);
    void writeCharacters(const char* text, std::size_t length) { writeCharacters({text, length}); }
    void writeCData(std::string_view text);
    void writeComment(std::string_view text);
    void writeDTD(std::string_view text);
    void writeProcessingInstruction(std::string_view target);
    void writeProcessingInstruction(std::string_view target, std::string_view data);

    /// Unescaped, behind the open tag.
    void writeRaw(std::string_view text);
    void writeRaw(const char* text, std::size_t length) { writeRaw({text, length}); }

    /// Unescaped, and into the open tag if there is one.
    void write(std::string_view text);
    void write(const char* text, std::size_t length) { write({text, length}); }

    void closeStartTag();

    // Nothing without indentation or at the very start.
    void writeNewline();
    void writeIndentation();

    /// Replaces "&", "<" and ">".
    static std::string escapeText(std::string_view text);

    /// Replaces the double quote as well.
    static std::string escapeAttributeValue(std::string_view value);

private:
    enum class PendingTag { None, Empty, Start };

    template <typename... Pieces>
    void append(const Pieces&... pieces);
    void beginLine();
    void openTag(std::string_view name, PendingTag kind);

    std::string encoding_;
    std::string* output_;
    std::vector<std::string> openElements_;
    std::map<std::string, std::string, std::less<>> prefixes_;
    std::string defaultNamespace_;
    bool defaultNamespaceDeclared_ = false;
    PendingTag pendingStartTag_ = PendingTag::None;
    bool indent_;
    bool written_ = false;
    /// The innermost open element has a child element, so its end tag gets a line of its own.
    bool elementClosed_ = false;
};

}  // namespace alvo::util::xml

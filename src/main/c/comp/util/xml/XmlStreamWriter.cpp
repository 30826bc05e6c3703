/*
 * Builds XML by appending to a string that lives outside the writer. A start tag or empty-element
 * tag stays open after its name so that attributes and namespace declarations can follow;
 * `closeStartTag` completes it before content, another tag or an end tag. The names of open
 * elements form a stack that supplies the end tags and the depth of indentation. Overloads that
 * resolve a namespace URI look up its prefix first and then use those that take a finished name.
 */
#include "comp/util/xml/XmlStreamWriter.h"

#include <utility>

#include "comp/base/Concat.h"
#include "comp/util/StringHelpers.h"

namespace alvo::util::xml {

namespace {

enum class Quotes { Keep, Escape };

// Each character is looked at once and on its own, so a reference already in the text has its
// ampersand escaped again. Apostrophes can stay, because the writer puts attribute values in
// double quotes.
void appendEscaped(std::string& output, std::string_view text, Quotes quotes) {
    for (const char character : text) {
        if (character == '&') {
            output += "&amp;";
        } else if (character == '<') {
            output += "&lt;";
        } else if (character == '>') {
            output += "&gt;";
        } else if (character == '"' && quotes == Quotes::Escape) {
            output += "&quot;";
        } else {
            output += character;
        }
    }
}

std::string qualified(std::string_view prefix, std::string_view localName) {
    return prefix.empty() ? std::string(localName) : concat(prefix, ':', localName);
}

}  // namespace

template <typename... Pieces>
void XmlStreamWriter::append(const Pieces&... pieces) {
    ((*output_ += pieces), ...);
    // From now on line breaks and indentation take effect. Even an empty piece counts as written.
    written_ = true;
}

// Only the pointer is kept, so the string must outlive the writer.
XmlStreamWriter::XmlStreamWriter(std::string* output, std::string_view encoding, bool indent)
    : encoding_(encoding), output_(output), indent_(indent) {}

void XmlStreamWriter::setDefaultNamespace(std::string_view uri) {
    defaultNamespace_ = uri;
}

void XmlStreamWriter::setDefaultNamespaceDeclared(bool declared) {
    defaultNamespaceDeclared_ = declared;
}

void XmlStreamWriter::declareDefaultNamespace() {
    // The flag is set after the first tag, whether or not there was anything to declare. A default
    // namespace set later is therefore not declared until `setDefaultNamespaceDeclared(false)` is
    // called.
    if (!defaultNamespaceDeclared_ && !defaultNamespace_.empty()) {
        writeDefaultNamespace(defaultNamespace_);
    }
    defaultNamespaceDeclared_ = true;
}

void XmlStreamWriter::setPrefix(std::string_view prefix, std::string_view uri) {
    // The map is keyed by URI, so a second prefix for the same URI replaces the first. This writes
    // nothing; the declaration itself comes from `writeNamespace`.
    prefixes_[std::string(uri)] = prefix;
}

std::string XmlStreamWriter::getPrefix(std::string_view uri) const {
    const auto found = prefixes_.find(uri);
    return found == prefixes_.end() ? std::string() : found->second;
}

std::string XmlStreamWriter::resolvePrefix(std::string_view uri) const {
    // The empty prefix returned here makes `qualified` use the bare name. For other namespaces an
    // empty prefix means that none was registered, and that throws.
    if (uri == defaultNamespace_) {
        return {};
    }
    std::string prefix = getPrefix(uri);
    if (prefix.empty()) {
        throw XmlStreamWriterException("Namensraum nicht gefunden");
    }
    return prefix;
}

void XmlStreamWriter::writeStartDocument(std::string_view version) {
    writeStartDocument(encoding_, version);
}

void XmlStreamWriter::writeStartDocument(std::string_view encoding, std::string_view version) {
    // The encoding is only named here. The writer does not convert text but appends its bytes as
    // they come.
    writeProcessingInstruction("xml", concat("version=\"", version, "\" encoding=\"", encoding, '"'));
}

void XmlStreamWriter::writeEndDocument() {
    // Needed even with an empty stack, since an empty-element tag at the top level may still be
    // open.
    closeStartTag();
    while (!openElements_.empty()) {
        writeEndElement();
    }
}

void XmlStreamWriter::writeStartElement(std::string_view name) {
    // The tag is written before its name is pushed, so it is indented by its ancestors alone: no
    // tab for the root, one for its children.
    openTag(name, PendingTag::Start);
    openElements_.emplace_back(name);
}

void XmlStreamWriter::writeStartElement(std::string_view uri, std::string_view localName) {
    writeStartElement(qualified(resolvePrefix(uri), localName));
}

void XmlStreamWriter::writeStartElement(std::string_view prefix, std::string_view localName,
                                        std::string_view) {
    writeStartElement(concat(prefix, ':', localName));
}

void XmlStreamWriter::writeEndElement() {
    closeStartTag();
    if (openElements_.empty()) {
        throw XmlStreamWriterException(
            "Fehler beim schreiben eines Elementendes: Es gibt kein offenes Element.");
    }
    const std::string name = std::move(openElements_.back());
    // The pop comes before `beginLine`, so the end tag gets as many tabs as its start tag.
    openElements_.pop_back();
    // An end tag gets its own line only if a child was closed since the last start tag. With a
    // child that holds just text, the child's end tag follows the text directly, while the
    // parent's goes on a new line.
    if (elementClosed_) {
        beginLine();
    }
    append("</", name, '>');
    elementClosed_ = true;
}

void XmlStreamWriter::writeEmptyElement(std::string_view name) {
    // The name is not pushed, so no `writeEndElement` belongs to it. Attributes may still follow
    // until the next content closes the tag.
    openTag(name, PendingTag::Empty);
}

void XmlStreamWriter::writeEmptyElement(std::string_view uri, std::string_view localName) {
    closeStartTag();
    writeEmptyElement(resolvePrefix(uri), uri, localName);
}

// The local name is the third argument here, whereas `writeStartElement` with three arguments
// takes it second.
void XmlStreamWriter::writeEmptyElement(std::string_view prefix, std::string_view,
                                        std::string_view localName) {
    writeEmptyElement(qualified(prefix, localName));
}

void XmlStreamWriter::writeTextElement(std::string_view name, std::string_view text) {
    // After an empty text the tag is still open and takes further attributes; after any other text
    // the element is complete and takes none.
    if (text.empty()) {
        writeEmptyElement(name);
    } else {
        writeTextElementIfNotEmpty(name, text);
    }
}

void XmlStreamWriter::writeTextElement(std::string_view uri, std::string_view localName,
                                       std::string_view text) {
    if (text.empty()) {
        writeEmptyElement(uri, localName);
    } else {
        writeTextElementIfNotEmpty(uri, localName, text);
    }
}

void XmlStreamWriter::writeTextElementIfNotEmpty(std::string_view name, std::string_view text) {
    if (!text.empty()) {
        writeStartElement(name);
        writeCharacters(text);
        writeEndElement();
    }
}

void XmlStreamWriter::writeTextElementIfNotEmpty(std::string_view uri, std::string_view localName,
                                                 std::string_view text) {
    // With an empty text the URI is not even looked up, so an unknown namespace throws only when
    // there is something to write.
    if (!text.empty()) {
        writeTextElementIfNotEmpty(qualified(resolvePrefix(uri), localName), text);
    }
}

void XmlStreamWriter::writeAttribute(std::string_view name, std::string_view value) {
    // Satisfied between `openTag` and `closeStartTag`, for empty-element tags as well as for start
    // tags.
    if (pendingStartTag_ == PendingTag::None) {
        throw XmlStreamWriterException(
            "Kann Attribut nicht schreiben, weil kein aktuelles Element vorhanden ist");
    }
    append(' ', name, "=\"");
    appendEscaped(*output_, value, Quotes::Escape);
    append('"');
}

void XmlStreamWriter::writeAttribute(std::string_view uri, std::string_view name, std::string_view value) {
    writeAttribute(qualified(resolvePrefix(uri), name), value);
}

void XmlStreamWriter::writeAttribute(std::string_view prefix, std::string_view, std::string_view name,
                                     std::string_view value) {
    writeAttribute(concat(prefix, ':', name), value);
}

void XmlStreamWriter::writeDefaultNamespace(std::string_view uri) {
    // Written as an ordinary attribute: it changes neither the namespace that `resolvePrefix`
    // compares with nor the flag for its declaration.
    writeAttribute("xmlns", uri);
}

void XmlStreamWriter::writeNamespace(std::string_view prefix, std::string_view uri) {
    writeAttribute(concat("xmlns:", prefix), uri);
}

void XmlStreamWriter::writeCharacters(std::string_view text) {
    // No line break or indentation is added before text, since it would become part of the
    // content.
    closeStartTag();
    appendEscaped(*output_, text, Quotes::Keep);
    // `appendEscaped` goes past `append`, so the flag is set by hand.
    written_ = true;
}

void XmlStreamWriter::writeCData(std::string_view text) {
    // A text of a]]>b comes out as two sections, holding a]] and >b, which a parser reads as the
    // original text.
    closeStartTag();
    // A section cannot hold its own end mark, so the mark is spread over two sections.
    append("<![CDATA[", replaceAll(text, "]]>", "]]]]><![CDATA[>"), "]]>");
}

void XmlStreamWriter::writeComment(std::string_view text) {
    closeStartTag();
    append("<!--", replaceAll(text, "-->", "--&gt;"), "-->");
}

void XmlStreamWriter::writeDTD(std::string_view text) {
    closeStartTag();
    append("<!DOCTYPE ", text, '>');
}

void XmlStreamWriter::writeProcessingInstruction(std::string_view target) {
    beginLine();
    append("<?", target, "?>");
}

void XmlStreamWriter::writeProcessingInstruction(std::string_view target, std::string_view data) {
    beginLine();
    // References are not resolved inside a processing instruction, so a reader gets the
    // replacement for an end mark literally.
    append("<?", target, ' ', replaceAll(data, "?>", "?&gt;"), "?>");
}

void XmlStreamWriter::writeRaw(std::string_view text) {
    closeStartTag();
    append(text);
}

void XmlStreamWriter::write(std::string_view text) {
    // Unlike `writeRaw`, this leaves an open tag open, so the text can land inside it.
    append(text);
}

void XmlStreamWriter::closeStartTag() {
    if (pendingStartTag_ != PendingTag::None) {
        append(pendingStartTag_ == PendingTag::Empty ? "/>" : ">");
        pendingStartTag_ = PendingTag::None;
    }
}

void XmlStreamWriter::writeNewline() {
    // Nothing is written before the first output, so the document does not begin with an empty
    // line.
    if (indent_ && written_) {
        append("\r\n");
    }
}

void XmlStreamWriter::writeIndentation() {
    if (indent_ && written_) {
        output_->append(openElements_.size(), '\t');
    }
}

std::string XmlStreamWriter::escapeText(std::string_view text) {
    std::string escaped;
    appendEscaped(escaped, text, Quotes::Keep);
    return escaped;
}

std::string XmlStreamWriter::escapeAttributeValue(std::string_view value) {
    std::string escaped;
    appendEscaped(escaped, value, Quotes::Escape);
    return escaped;
}

void XmlStreamWriter::beginLine() {
    // Closing comes first, or the line break and the tabs would end up inside the open tag.
    closeStartTag();
    writeNewline();
    writeIndentation();
}

void XmlStreamWriter::openTag(std::string_view name, PendingTag kind) {
    beginLine();
    append('<', name);
    pendingStartTag_ = kind;
    // An empty-element tag counts as a closed child at once, so the end tag of its parent goes on
    // a new line.
    elementClosed_ = kind == PendingTag::Empty;
    // Must follow the setting of `pendingStartTag_`, because the declaration is written as an
    // attribute and `writeAttribute` throws without an open tag.
    declareDefaultNamespace();
}

}  // namespace alvo::util::xml

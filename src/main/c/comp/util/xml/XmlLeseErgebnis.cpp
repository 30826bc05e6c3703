/*
 * Hands out what a reading pass recorded, by index or by the text of a path. The accessors go
 * through `entry`, which answers an index out of range with one shared empty node, so none of them
 * needs a check of its own for a missing match. Text is decoded on request with the transcoder
 * made at construction, while nodes are plain slices of the source. Nested results come from
 * `subResult` and share ownership of the whole tree.
 */
#include "comp/util/xml/XmlLeseErgebnis.h"

#include <algorithm>
#include <utility>

#include "comp/base/Concat.h"
#include "comp/base/Latin9.h"
#include "comp/util/xml/SliceText.h"
#include "comp/util/xml/Transcoding.h"

namespace alvo::util::xml {

namespace {

constexpr std::size_t kTranscoderBlockSize = 128;

// `entry` returns a reference to this object, so it must exist for the whole run; constant
// initialisation makes it ready before any dynamic initialiser runs.
constinit const XmlKnoten kNothingMatched;

template <typename Element, typename Function>
auto mapped(const std::vector<Element>& elements, Function function) {
    std::vector<decltype(function(elements.front()))> results;
    results.reserve(elements.size());
    for (const Element& element : elements) {
        results.push_back(function(element));
    }
    return results;
}

}  // namespace

XmlLeseErgebnis::XmlLeseErgebnis(Entries entries, std::string_view encoding, bool encodingDeclared)
    : XmlLeseErgebnis(kOk, "", std::move(entries), encoding, encodingDeclared) {
    // Only a pass that went well is turned into `kWrongEncoding` here. The constructor for failed
    // passes keeps its own status, so a missing transcoder does not hide the first error.
    if (!transcoder_) {
        status_ = kWrongEncoding;
        message_ = concat("Konnte Transcoder für \""_l9, encoding, "\" nicht initialisieren");
    }
}

XmlLeseErgebnis::XmlLeseErgebnis(Status status, std::string message, bool encodingDeclared)
    : message_(std::move(message)), status_(status), encodingDeclared_(encodingDeclared) {}

XmlLeseErgebnis::XmlLeseErgebnis(Status status, std::string message, Entries entries,
                                 std::string_view encoding, bool encodingDeclared)
    : XmlLeseErgebnis(status, std::move(message), encodingDeclared) {
    transcoder_ = Transcoder::create(encoding, kTranscoderBlockSize);
    // Entries exist only together with a transcoder. Without entries `entry` yields no values, so
    // the text accessors may dereference `transcoder_` unchecked.
    if (transcoder_) {
        entries_ = std::make_shared<const Entries>(std::move(entries));
    }
}

std::string XmlLeseErgebnis::getText(std::size_t index) const {
    const XmlKnoten& knoten = entry(index);
    return knoten.values.empty() ? ""
                                 : resolveSliceText(*knoten.path, knoten.values.front().slice, *transcoder_);
}

std::vector<std::string> XmlLeseErgebnis::getTexts(std::size_t index) const {
    const XmlKnoten& knoten = entry(index);
    return mapped(knoten.values, [&](const XmlKnoten::Value& value) {
        return resolveSliceText(*knoten.path, value.slice, *transcoder_);
    });
}

bool XmlLeseErgebnis::getNode(std::size_t index, const char*& start, std::size_t& length) const {
    if (!hasValues(index)) {
        return false;
    }
    const TextSlice slice = entry(index).values.front().slice;
    start = slice.data();
    length = slice.size();
    return true;
}

std::vector<TextSlice> XmlLeseErgebnis::getNodes(std::size_t index) const {
    return mapped(entry(index).values, [](const XmlKnoten::Value& value) { return value.slice; });
}

std::vector<NamespaceMap> XmlLeseErgebnis::getNamespaces(std::size_t index) const {
    return mapped(entry(index).values, [](const XmlKnoten::Value& value) {
        return value.namespaces ? *value.namespaces : NamespaceMap();
    });
}

XmlLeseErgebnis XmlLeseErgebnis::getResult(std::size_t index) const {
    const std::vector<Entries>& lists = entry(index).subResults;
    // A missing list is an error result here, so `hasError` is true for it, whereas `getResults`
    // gives an empty vector.
    return lists.empty() ? XmlLeseErgebnis(kNoResults, "No results", encodingDeclared_)
                         : subResult(lists.front());
}

std::vector<XmlLeseErgebnis> XmlLeseErgebnis::getResults(std::size_t index) const {
    return mapped(entry(index).subResults, [this](const Entries& entries) { return subResult(entries); });
}

const XmlKnoten& XmlLeseErgebnis::entry(std::size_t index) const {
    return entries_ && index < entries_->size() ? (*entries_)[index] : kNothingMatched;
}

std::size_t XmlLeseErgebnis::indexOf(std::string_view path) const {
    if (!entries_) {
        return 0;
    }
    const auto hasPath = [path](const XmlKnoten& knoten) { return knoten.path && *knoten.path == path; };
    // A path that is not found gives the number of entries, for example 3 with entries 0 to 2,
    // which `entry` then treats as out of range.
    return std::ranges::find_if(*entries_, hasPath) - entries_->begin();
}

XmlLeseErgebnis XmlLeseErgebnis::subResult(const Entries& entries) const {
    XmlLeseErgebnis result;
    // This constructor points at the nested list but shares ownership with `entries_`, so the tree
    // around the list stays alive as long as the sub-result does.
    result.entries_ = std::shared_ptr<const Entries>(entries_, &entries);
    result.transcoder_ = transcoder_;
    result.encodingDeclared_ = encodingDeclared_;
    return result;
}

}  // namespace alvo::util::xml

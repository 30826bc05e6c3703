// Changing random bytes rarely leaves a document well-formed. These hooks change it element by element.

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "comp/base/Ascii.h"
#include "comp/base/Concat.h"

// Supplied by libFuzzer. It changes the bytes in place and returns their new number, which is at
// most `maxSize`.
extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace fuzz {
namespace {

using alvo::concat;
using Random = std::minstd_rand;

constexpr std::size_t npos = std::string_view::npos;

/// Views into the document.
struct Element {
    std::string_view name;
    // Empty for an element that has no open element around it.
    std::string_view parentName;
    // With its angle brackets and attributes; `content` lies between the two tags, and `whole`
    // includes both.
    std::string_view startTag;
    std::string_view content;
    std::string_view whole;
};

/// A rough reading that makes do with any text. It passes over empty-element tags.
std::vector<Element> elementsOf(std::string_view xml) {
    // A stack of the elements still open. They move to `closed` at their end tag, so inner
    // elements come before the ones around them, and those never closed are left out.
    std::vector<Element> open;
    std::vector<Element> closed;
    // Searching from npos finds nothing, so the loop also ends when no further "<" follows. The
    // first ">" ends a tag, even one within an attribute value or a comment.
    for (std::size_t start = xml.find('<'), end; (end = xml.find('>', start)) != npos;
         start = xml.find('<', end)) {
        const std::string_view tag = xml.substr(start, end + 1 - start);
        // A tag holds at least "<" and ">", so its second character exists. Asking for a letter
        // passes over comments, declarations and processing instructions.
        if (alvo::ascii::isLetter(tag[1]) && !tag.ends_with("/>")) {
            // The closing ">" is among the characters searched for, so an end of the name is
            // always found: in "<a x='1'>" the blank is at 2, which gives a name of length 1.
            open.push_back({.name = tag.substr(1, tag.find_first_of(" \t\r\n>") - 1),
                            .parentName = open.empty() ? "" : open.back().name,
                            .startTag = tag});
        } else if (tag[1] == '/' && !open.empty()) {
            // An end tag closes the innermost open element, whatever its name: "<a><b></a>" gives
            // one element, `b`, with "<b></a>" as its whole.
            Element& element = closed.emplace_back(open.back());
            element.content = {element.startTag.end(), tag.begin()};
            element.whole = {element.startTag.begin(), tag.end()};
            open.pop_back();
        }
    }
    return closed;
}

// The list must not be empty, as the remainder would divide by zero.
const Element& anyOf(const std::vector<Element>& elements, Random& random) {
    return elements[random() % elements.size()];
}

/// `part` is a view into `xml`.
std::string replaced(std::string_view xml, std::string_view part, std::string_view replacement) {
    // The distance of the two pointers is the position, which has meaning only within the same
    // text. In "<a>x</a>" the content is at 3 with length 1; an empty content makes this an
    // insertion.
    return std::string(xml).replace(part.data() - xml.data(), part.size(), replacement);
}

/// The fuzzer's own mutation, which knows the dictionary and the values that the code compares with.
std::string mutated(std::string_view text) {
    constexpr std::size_t kRoomToGrow = 64;
    std::string bytes = concat(text, std::string(kRoomToGrow, ' '));
    // The blanks behind the text are only room: the mutation is told the true length, and the
    // resize cuts off what it did not use.
    bytes.resize(LLVMFuzzerMutate(reinterpret_cast<std::uint8_t*>(bytes.data()), text.size(), bytes.size()));
    return bytes;
}

/// Without the characters that would end a reading.
std::string asText(std::string text) {
    // Drops "<" and control characters other than white space, so "a<b" becomes "ab" and opens no
    // tag. An ampersand stays and can still spoil the document.
    std::erase_if(text, [](unsigned char c) { return c == '<' || (c < ' ' && !alvo::ascii::isSpace(c)); });
    return text;
}

std::string mutateDocument(std::string_view xml, Random& random) {
    const std::vector<Element> elements = elementsOf(xml);
    // Nothing to choose from, so the bytes are changed blindly.
    if (elements.empty()) {
        return mutated(xml);
    }
    const Element& one = anyOf(elements, random);
    const Element& other = anyOf(elements, random);
    const std::string_view lastLine = xml.substr(xml.rfind('\n') + 1);
    // Shared case labels set the weights: of 16 draws, two delete an element, two give it new text
    // and four change its present content as text. Cases 0 to 3 mutate raw bytes and may break the
    // markup.
    switch (random() % 16) {
        case 0:
            return mutated(xml);
        case 1:
            return replaced(xml, lastLine, mutated(lastLine));
        case 2:
            return replaced(xml, one.startTag, mutated(one.startTag));
        case 3:
            return replaced(xml, one.content, mutated(one.content));
        case 4:
        case 5:
            return replaced(xml, one.whole, "");
        case 6:
            return replaced(xml, one.whole, concat(one.whole, one.whole));
        case 7:
            return replaced(xml, one.whole, concat(one.whole, other.whole));
        case 8:
            // Renames the element after another and keeps its content; its attributes are lost
            // with the old start tag.
            return replaced(xml, one.whole, concat('<', other.name, '>', one.content, "</", other.name, '>'));
        case 9:
            return replaced(xml, one.content, other.content);
        case 10:
        case 11:
            return replaced(xml, one.content, asText(mutated("")));
        default:
            return replaced(xml, one.content, asText(mutated(one.content)));
    }
}

/// Puts an element of the donor beside, or in place of, one that has a parent of the same name.
std::string graft(std::string_view xml, std::string_view donor, Random& random) {
    const std::vector<Element> offered = elementsOf(donor);
    if (offered.empty()) {
        return std::string(xml);
    }
    const Element& scion = anyOf(offered, random);
    std::vector<Element> places = elementsOf(xml);
    // Keeps only places under a parent of the same name, so the donor's element lands where its
    // kind can occur. Top-level elements match each other by their empty parent name.
    std::erase_if(places, [&](const Element& place) { return place.parentName != scion.parentName; });
    if (places.empty()) {
        return std::string(xml);
    }
    const auto namesake = std::ranges::find(places, scion.name, &Element::name);
    // Three times in four an element of the same name is replaced, the first one found. Otherwise,
    // or without one, the donor's element is added behind a random neighbour.
    if (namesake != places.end() && random() % 4 != 0) {
        return replaced(xml, namesake->whole, scion.whole);
    }
    const Element& neighbour = anyOf(places, random);
    return replaced(xml, neighbour.whole, concat(neighbour.whole, scion.whole));
}

std::string_view textOf(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

/// The fuzzer takes no empty input.
std::size_t store(std::string_view text, std::uint8_t* out, std::size_t maxSize) {
    // The copy stops at `maxSize`, so a text that has grown too long loses its end, and the
    // returned count is what was written.
    return (text.empty() ? "\n" : text).copy(reinterpret_cast<char*>(out), maxSize);
}

}  // namespace

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned seed) {
    Random random(seed);
    // The changed document is a string of its own before store writes over `data`, from which it
    // was read.
    return store(mutateDocument(textOf(data, size), random), data, maxSize);
}

extern "C" std::size_t LLVMFuzzerCustomCrossOver(const std::uint8_t* data, std::size_t size,
                                                 const std::uint8_t* donor, std::size_t donorSize,
                                                 std::uint8_t* out, std::size_t maxSize, unsigned seed) {
    Random random(seed);
    // Both inputs stay as they are; the result goes to `out`.
    return store(graft(textOf(data, size), textOf(donor, donorSize), random), out, maxSize);
}

}  // namespace fuzz

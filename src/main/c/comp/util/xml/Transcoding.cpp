/*
 * Converts text between UTF-16 and byte encodings through the Xerces transcoders. Encoding is
 * checked by a round trip: the bytes are read back and must give the same text, else the first
 * character that fails is searched for and named in the exception. The text wrappers at the end
 * convert to and from ISO-8859-15; the one towards bytes uses a single shared transcoder, and only
 * for text that is not pure ASCII.
 */
#include "comp/util/xml/Transcoding.h"

#include <algorithm>
#include <new>
#include <optional>
#include <stdexcept>

#include <xercesc/util/OutOfMemoryException.hpp>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/TranscodingException.hpp>

#include "comp/base/Concat.h"
#include "comp/base/Latin9.h"
#include "comp/util/StringHelpers.h"

namespace alvo::util::xml {

namespace {

constexpr std::size_t kDefaultBlockSize = 4096;

bool isAscii(XMLCh unit) {
    return unit < 0x80;
}

bool isHighSurrogate(XMLCh unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool isLowSurrogate(XMLCh unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

/// The first character of a non-empty text; a lone surrogate counts as one.
std::u16string_view firstCharacter(std::u16string_view text) {
    // Two units count as one character only when a high surrogate is directly followed by a low
    // one, so walking a text by this function never splits a valid pair.
    return text.substr(0, text.size() > 1 && isHighSurrogate(text[0]) && isLowSurrogate(text[1]) ? 2 : 1);
}

// Expects what firstCharacter returns, one unit or a full pair. For D83D DE00 the sum is 0x10000 +
// (0x3D << 10) + 0x200 = 0x1F600.
unsigned codePointOf(std::u16string_view character) {
    return character.size() == 1 ? character[0]
                                 : 0x10000 + ((character[0] - 0xD800U) << 10) + (character[1] - 0xDC00U);
}

/// Nothing where a character cannot be written.
std::optional<std::string> encodeExactly(std::u16string_view text, xercesc::XMLTranscoder* transcoder) {
    // The platform would keep a high surrogate at the end for its next call.
    if (isHighSurrogate(text.back())) {
        return std::nullopt;
    }
    // Reading the bytes back with the same transcoder exposes silent losses. A conversion that
    // throws in either direction counts as unwritable too.
    try {
        const xercesc::TranscodeToStr bytes(text.data(), text.size(), transcoder);

        // The platform fails on most characters that the encoding lacks, but silently drops the invisible
        // ones.
        const xercesc::TranscodeFromStr decoded(bytes.str(), bytes.length(), transcoder);
        if (text != std::u16string_view(decoded.str(), decoded.length())) {
            return std::nullopt;
        }
        return std::string(reinterpret_cast<const char*>(bytes.str()), bytes.length());
    } catch (const xercesc::TranscodingException&) {
        return std::nullopt;
    }
}

// Runs while another error is being reported, so a message that cannot itself be encoded becomes
// empty instead of replacing that error.
std::string messageOrNothing(const xercesc::XMLException& error) {
    try {
        return getDefaultTranscoder().encode(error.getMessage());
    } catch (const xercesc::XMLException&) {
        return {};
    }
}

std::string toDefaultEncoding(std::u16string_view text) {
    // Nearly every name is ASCII, and the reader converts one for each element.
    if (std::ranges::all_of(text, isAscii)) {
        // ASCII units have the same values as bytes in ISO-8859-15, so this path needs no
        // transcoder at all.
        return {text.begin(), text.end()};
    }
    try {
        return getDefaultTranscoder().encode(text);
    } catch (const xercesc::XMLException& error) {
        // Callers of the text wrappers thus see a standard exception and need not know the
        // platform's types.
        throw std::runtime_error(concat("Fehler beim Transkodieren von Unicode zu ", kDefaultEncoding,
                                        ". Nachricht: \"", messageOrNothing(error),
                                        "\" Fehlercode: ", static_cast<int>(error.getCode())));
    } catch (const xercesc::OutOfMemoryException&) {
        // The platform's out-of-memory exception does not derive from XMLException, so the handler
        // above would let it pass.
        throw std::bad_alloc();
    }
}

}  // namespace

std::unique_ptr<Transcoder> Transcoder::create(std::string_view encoding, std::size_t blockSize) {
    std::unique_ptr<Transcoder> result(new Transcoder);
    try {
        // The outcome code is not evaluated; a null transcoder alone signals failure and makes the
        // whole result null.
        xercesc::XMLTransService::Codes outcome{};
        result->transcoder_.reset(xercesc::XMLPlatformUtils::fgTransService->makeNewTranscoderFor(
            XmlChString(encoding).get(), outcome, blockSize));
    } catch (const xercesc::OutOfMemoryException&) {
        throw std::bad_alloc();
    }
    return result->transcoder_ ? std::move(result) : nullptr;
}

std::string Transcoder::encode(std::u16string_view text) {
    // encodeExactly looks at the last unit, so it must not get an empty text.
    if (text.empty()) {
        return {};
    }
    // The whole text is tried in one go; the search by character below costs time only after a
    // failure.
    if (std::optional<std::string> bytes = encodeExactly(text, get())) {
        return *std::move(bytes);
    }
    // The platform's own message names the character behind the one that it cannot write.
    std::u16string_view character = firstCharacter(text);
    // The last character is not tested: the whole text has failed, so if all characters before it
    // can be written, it must be the culprit. In a text of three characters at most two are tried.
    while (character.size() < text.size() && encodeExactly(character, get())) {
        text.remove_prefix(character.size());
        character = firstCharacter(text);
    }
    // The message text is just the code point in hexadecimal, for example 416 for U+0416.
    throw xercesc::TranscodingException("", 0, xercesc::XMLExcepts::Trans_Unrepresentable,
                                        XmlChString(formatMessage(6, "%X", codePointOf(character))).get(),
                                        get()->getEncodingName());
}

std::u16string Transcoder::decode(std::string_view bytes) {
    if (bytes.empty()) {
        return {};
    }
    const xercesc::TranscodeFromStr text(reinterpret_cast<const XMLByte*>(bytes.data()), bytes.size(), get());
    return {text.str(), text.length()};
}

Transcoder& getDefaultTranscoder() {
    static std::unique_ptr<Transcoder> transcoder;
    // Created on first use. If creation fails, the pointer stays null and the next call tries
    // again.
    if (!transcoder) {
        transcoder = Transcoder::create(kDefaultEncoding, kDefaultBlockSize);
    }
    if (!transcoder) {
        throw std::runtime_error(
            concat("StrX Internal Error: Could not create ", kDefaultEncoding, "-std::string transcoder."));
    }
    return *transcoder;
}

StrX::StrX(const XMLCh* text) : text_(toDefaultEncoding(text != nullptr ? text : u"")) {}

StrX::StrX(const XMLCh* text, std::size_t length) : text_(toDefaultEncoding({text, length})) {
    // Without a zero, find returns npos, which the minimum turns into the current size, so nothing
    // is cut or added.
    text_.resize(std::min(text_.find('\0'), text_.size()));
}

// Each byte becomes exactly one UTF-16 unit, so the buffer gets its final size up front and both
// lengths agree.
XmlChString::XmlChString(std::string_view text) : text_(text.size(), u'\0') {
    std::ranges::transform(text, text_.begin(), [](char c) { return static_cast<XMLCh>(latin9::decode(c)); });
}

}  // namespace alvo::util::xml

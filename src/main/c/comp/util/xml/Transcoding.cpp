#include "comp/util/xml/Transcoding.h"

#include <algorithm>
#include <new>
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
        return {text.begin(), text.end()};
    }
    try {
        return getDefaultTranscoder().encode(text);
    } catch (const xercesc::XMLException& error) {
        throw std::runtime_error(concat("Fehler beim Transkodieren von Unicode zu ", kDefaultEncoding,
                                        ". Nachricht: \"", messageOrNothing(error),
                                        "\" Fehlercode: ", static_cast<int>(error.getCode())));
    } catch (const xercesc::OutOfMemoryException&) {
        throw std::bad_alloc();
    }
}

}  // namespace

std::unique_ptr<Transcoder> Transcoder::create(std::string_view encoding, std::size_t blockSize) {
    std::unique_ptr<Transcoder> result(new Transcoder);
    try {
        xercesc::XMLTransService::Codes outcome{};
        result->transcoder_.reset(xercesc::XMLPlatformUtils::fgTransService->makeNewTranscoderFor(
            XmlChString(encoding).get(), outcome, blockSize));
    } catch (const xercesc::OutOfMemoryException&) {
        throw std::bad_alloc();
    }
    return result->transcoder_ ? std::move(result) : nullptr;
}

std::string Transcoder::encode(std::u16string_view text) {
    if (text.empty()) {
        return {};
    }
    const xercesc::TranscodeToStr bytes(text.data(), text.size(), get());

    // The platform fails on most characters that the encoding lacks, but silently drops the invisible ones.
    const xercesc::TranscodeFromStr decoded(bytes.str(), bytes.length(), get());
    const auto lost = std::ranges::mismatch(text, std::u16string_view(decoded.str(), decoded.length())).in1;
    if (lost != text.end()) {
        throw xercesc::TranscodingException("", 0, xercesc::XMLExcepts::Trans_Unrepresentable,
                                            XmlChString(formatMessage(4, "%X", unsigned{*lost})).get(),
                                            get()->getEncodingName());
    }
    return {reinterpret_cast<const char*>(bytes.str()), bytes.length()};
}

Transcoder& getDefaultTranscoder() {
    static std::unique_ptr<Transcoder> transcoder;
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
    text_.resize(std::min(text_.find('\0'), text_.size()));
}

XmlChString::XmlChString(std::string_view text) : text_(text.size(), u'\0') {
    std::ranges::transform(text, text_.begin(), [](char c) { return static_cast<XMLCh>(latin9::decode(c)); });
}

}  // namespace alvo::util::xml

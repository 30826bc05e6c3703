#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include <xercesc/util/TransService.hpp>

#include "comp/base/xml/XmlPlatform.h"

namespace alvo::util::xml {

inline constexpr std::string_view kDefaultEncoding = "ISO-8859-15";

/// Owns the platform's transcoder for one encoding.
class Transcoder {
public:
    /// Null when the platform does not know the encoding.
    static std::unique_ptr<Transcoder> create(std::string_view encoding, std::size_t blockSize);

    xercesc::XMLTranscoder* get() { return transcoder_.get(); }

    /// Throws `xercesc::XMLException` for a character that the encoding lacks, naming the first by its code
    /// point.
    std::string encode(std::u16string_view text);

    /// Throws `xercesc::XMLException` for bytes that are malformed in the encoding.
    std::u16string decode(std::string_view bytes);

private:
    Transcoder() = default;

    XmlPlatform platform_;
    std::unique_ptr<xercesc::XMLTranscoder> transcoder_;
};

/// The shared transcoder for ISO-8859-15. Throws `std::runtime_error` when the platform has none.
Transcoder& getDefaultTranscoder();

/// A text of the platform in ISO-8859-15, up to its first zero. Throws `std::runtime_error` for a character
/// outside the set.
class StrX {
public:
    /// `text` may be null.
    explicit StrX(const XMLCh* text);
    StrX(const XMLCh* text, std::size_t length);

    const std::string& str() const& { return text_; }
    std::string str() && { return std::move(text_); }
    operator const std::string&() const { return text_; }

private:
    std::string text_;
};

/// An ISO-8859-15 text as the platform wants it.
class XmlChString {
public:
    explicit XmlChString(std::string_view text);

    /// Zero-terminated.
    const XMLCh* get() const { return text_.c_str(); }
    std::size_t length() const { return text_.size(); }

private:
    std::u16string text_;
};

}  // namespace alvo::util::xml

/*
 * Compiles patterns with Boost.Xpressive under the classic locale, so the process locale has no
 * say in them, and matches whole texts. Each match overwrites `treffer`, which copies of a `Regex`
 * share through `compiled_`; hence one thread at a time for all copies together.
 */
#include "comp/noktrarules/values/basic/Regex.h"

#include <locale>

#include <boost/xpressive/xpressive_dynamic.hpp>

#include "comp/noktrarules/values/basic/EinmalGelesen.h"

namespace noktrarules_27_0 {

namespace xpressive = boost::xpressive;

namespace {

// A constructor cannot be a template argument, so this function stands in for it in `cached`.
Regex kompiliere(std::string_view muster) {
    return Regex(muster);
}

}  // namespace

struct Regex::Compiled {
    xpressive::cregex regex;

    /// Kept for its work space, which costs more to set up than most matches do.
    mutable xpressive::cmatch treffer;

    bool match(std::string_view text) const {
        return xpressive::regex_match(text.begin(), text.end(), treffer, regex);
    }
};

Regex::Regex(std::string_view muster) {
    xpressive::cregex_compiler compiler;
    compiler.imbue(std::locale::classic());
    compiled_ = std::make_shared<Compiled>(Compiled{compiler.compile(muster.begin(), muster.end())});
}

const Regex& Regex::cached(std::string_view muster) {
    return einmalGelesen<kompiliere>(muster);
}

bool Regex::matches(std::string_view text) const {
    return compiled_->match(text);
}

std::optional<std::vector<std::string>> Regex::groups(std::string_view text) const {
    if (!compiled_->match(text)) {
        return std::nullopt;
    }
    // Copied into strings because the entries of `treffer` only point into `text`.
    return std::vector<std::string>(compiled_->treffer.begin(), compiled_->treffer.end());
}

}  // namespace noktrarules_27_0

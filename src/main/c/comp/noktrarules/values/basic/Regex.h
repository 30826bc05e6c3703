#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace noktrarules_27_0 {

/// A compiled regular expression. It is always matched against the whole text, by one thread at a time.
///
/// The engine backtracks, and recurses once per repetition of a group such as `(a|bc)+`. Bound the length of
/// outside input before it meets such a pattern.
class Regex {
public:
    /// Throws `std::runtime_error` for a pattern that is no regular expression.
    explicit Regex(std::string_view muster);

    /// The process-wide compiled form of a pattern. It is kept for good, so `muster` must not come from a
    /// payload.
    static const Regex& cached(std::string_view muster);

    bool matches(std::string_view text) const;

    /// Entry n is the text of group n, entry 0 the whole text; a group that took no part is empty.
    std::optional<std::vector<std::string>> groups(std::string_view text) const;

private:
    struct Compiled;
    std::shared_ptr<const Compiled> compiled_;
};

}  // namespace noktrarules_27_0

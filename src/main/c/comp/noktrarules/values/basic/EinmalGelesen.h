#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace noktrarules_27_0 {

/// What `lies` makes of `text`, worked out once per process. Nothing is kept when it throws.
template <auto lies>
const auto& einmalGelesen(std::string_view text) {
    struct Streuwert : std::hash<std::string_view> {
        using is_transparent [[maybe_unused]] = void;
    };
    static std::unordered_map<std::string, decltype(lies(text)), Streuwert, std::equal_to<>> gelesen;

    auto eintrag = gelesen.find(text);
    if (eintrag == gelesen.end()) {
        eintrag = gelesen.emplace(text, lies(text)).first;
    }
    return eintrag->second;
}

}  // namespace noktrarules_27_0

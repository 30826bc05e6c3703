#include "comp/noktrarules/values/basic/DatumsFormat.h"

#include <exception>
#include <utility>

#include "comp/noktrarules/values/basic/StringHelper.h"

namespace noktrarules_27_0 {

namespace {

constexpr std::size_t kFehlt = std::string_view::npos;

std::string verdoppelt(std::string format, std::string_view einfach, std::string_view doppelt) {
    return format.find(doppelt) == kFehlt ? ersetzeAlle(std::move(format), einfach, doppelt) : format;
}

}  // namespace

bool istTagMonatFormat(std::string_view format) {
    return format.find('y') == kFehlt && format.find('d') != kFehlt && format.find('M') != kFehlt;
}

std::string getDatumstrenner(std::string_view format) {
    const std::size_t stelle = format.find_first_not_of("Mdy");
    return stelle == kFehlt ? std::string() : std::string(1, format[stelle]);
}

int findeDatumsToken(std::string_view format, std::string_view token) {
    if (token != "dd" && token != "MM" && token != "yy" && token != "yyyy") {
        throw std::exception();
    }
    const std::size_t stelle = format.find(token);
    return stelle == kFehlt ? -1 : static_cast<int>(stelle);
}

std::string ohneFuehrendeNullen(std::string format) {
    return ersetzeAlle(ersetzeAlle(std::move(format), "dd", "d"), "MM", "M");
}

std::string mitFuehrendenNullen(std::string format) {
    return verdoppelt(verdoppelt(std::move(format), "d", "dd"), "M", "MM");
}

std::string mitInternenBuchstaben(std::string format) {
    return ersetzeZeichen(ersetzeZeichen(std::move(format), 'T', 'd'), 'J', 'y');
}

}  // namespace noktrarules_27_0

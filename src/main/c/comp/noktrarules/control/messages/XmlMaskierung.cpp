#include "comp/noktrarules/control/messages/XmlMaskierung.h"

#include <algorithm>

namespace noktrarules_27_0 {

namespace {

struct Entity {
    char zeichen;
    std::string_view text;
};

constexpr Entity kEntities[] = {
    {'&', "&amp;"}, {'"', "&quot;"}, {'\'', "&apos;"}, {'<', "&lt;"}, {'>', "&gt;"},
};

}  // namespace

std::string xmlZeichenMaskieren(std::string_view text) {
    std::string maskiert;
    for (const char zeichen : text) {
        const Entity* entity = std::ranges::find(kEntities, zeichen, &Entity::zeichen);
        if (entity != std::end(kEntities)) {
            maskiert += entity->text;
        } else {
            maskiert += zeichen;
        }
    }
    return maskiert;
}

}  // namespace noktrarules_27_0

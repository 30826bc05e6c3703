/*
 * Merges laid-out boxes by copying their items with an offset; the source stays unchanged and can
 * be placed again, as repeated headings are.
 */
#include "host/reference/pdf/Box.h"

#include <algorithm>

namespace alvo::host {

void Box::place(const Box& other, float x, float y) {
    const auto copyShifted = [x, y](const auto& from, auto& to) {
        for (const auto& item : from) {
            auto& copy = to.emplace_back(item);
            copy.x += x;
            copy.y += y;
        }
    };
    copyShifted(other.rectangles, rectangles);
    copyShifted(other.texts, texts);
    watermarks.insert(watermarks.end(), other.watermarks.begin(), other.watermarks.end());
    // A box 10 high placed at y 25 makes a box 20 high grow to 35; one that ends higher up changes
    // nothing.
    height = std::max(height, y + other.height);
}

}  // namespace alvo::host

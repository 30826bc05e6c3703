#pragma once

#include <string>
#include <vector>

namespace alvo::host {

// Lengths are points, measured from the top left corner. Grey runs from 0, black, to 1, white.

inline constexpr float kPageWidth = 595.276F;
inline constexpr float kPageHeight = 841.89F;

struct Font {
    float size = 9;
    bool bold = false;
    float grey = 0;
};

/// One line of text, placed by the start of its baseline.
struct TextRun {
    std::string text;
    Font font;
    float x = 0;
    float y = 0;
};

struct Rectangle {
    enum class Kind { Background, Rule, Outline };

    Kind kind;
    float x;
    float y;
    float width;
    float height;
    float grey;
};

/// Something laid out, from a line of text to a whole page.
struct Box {
    float height = 0;
    std::vector<Rectangle> rectangles;
    std::vector<TextRun> texts;
    /// These cross the whole page that the box lands on, and have no place of their own.
    std::vector<TextRun> watermarks;

    bool empty() const { return height == 0 && watermarks.empty(); }

    /// Copies the other box to that place, and grows to hold it.
    void place(const Box& other, float x, float y);

    void append(const Box& other) { place(other, 0, height); }
};

}  // namespace alvo::host

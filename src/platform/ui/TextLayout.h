#pragma once
// Lines and glyph positions of a text label inside its box, in pixels. Lines break at
// '\n' and, when wrapping, before a word that would cross the box's right edge (a word
// wider than the box stays whole on its own line). Text may overflow the box vertically.

#include <string_view>
#include <vector>

#include "platform/math/MathUtil.h"
#include "platform/ui/TextAlignment.h"

namespace turf {

class Font;

struct LaidGlyph {
    char32_t codepoint = 0;
    unsigned glyphIndex = 0;
    Vec2 origin{0.0f}; // the pen on the baseline, pixels from the box's lower-left corner
    float advance = 0;
};

class TextLayout {
public:
    struct Options {
        int pixelSize = 14;
        Vec2 box{0.0f}; // pixels
        TextAlignment alignment = TextAlignment::UpperLeft;
        bool wrap = true;
        float lineSpacing = 1.0f;
    };

    static TextLayout build(Font& font, std::string_view utf8, const Options& options);

    // Every code point but line breaks, in text order.
    const std::vector<LaidGlyph>& glyphs() const { return glyphs_; }
    int lineCount() const { return lineCount_; }
    int pixelSize() const { return pixelSize_; }
    // Width of the widest line, without trailing spaces.
    float width() const { return width_; }
    // Top of the first line's ascender to the bottom of the last line's descender.
    float height() const { return height_; }

private:
    std::vector<LaidGlyph> glyphs_;
    int lineCount_ = 0;
    int pixelSize_ = 0;
    float width_ = 0;
    float height_ = 0;
};

} // namespace turf

#pragma once
// A text label: UTF-8 text (Latin, Cyrillic and whatever else DejaVu Sans covers) in
// its RectTransform's box, at a font size in canvas units, coloured and aligned.

#include <string>

#include "platform/ui/Graphic.h"
#include "platform/ui/TextAlignment.h"
#include "platform/ui/TextLayout.h"

namespace turf {

class Font;

class Text final : public Graphic {
public:
    const std::string& text() const { return text_; }
    void setText(std::string text) { text_ = std::move(text); }
    int fontSize() const { return fontSize_; }
    void setFontSize(int size) { fontSize_ = size; }
    TextAlignment alignment() const { return alignment_; }
    void setAlignment(TextAlignment a) { alignment_ = a; }
    // Break lines at the box's width (on by default).
    bool wrap() const { return wrap_; }
    void setWrap(bool v) { wrap_ = v; }
    float lineSpacing() const { return lineSpacing_; }
    void setLineSpacing(float v) { lineSpacing_ = v; }

    Font* font() const;
    // The label as it is drawn now: in screen pixels at the element's current scale,
    // relative to its rectangle's lower-left corner. Empty without a font.
    TextLayout layout() const;
    // The label in a box of `box` own-space units drawn at `pixelsPerUnit`.
    TextLayout layoutAt(float pixelsPerUnit, Vec2 box) const;

private:
    std::string text_;
    int fontSize_ = 14;
    TextAlignment alignment_ = TextAlignment::UpperLeft;
    bool wrap_ = true;
    float lineSpacing_ = 1.0f;
};

} // namespace turf

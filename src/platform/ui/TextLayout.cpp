/*
 * Turns UTF-8 text into positioned glyphs. build decodes the text, measures each paragraph's
 * glyphs, has breakLines cut them into lines, then places the lines in the box with y pointing up.
 * Kerning is stored with the right-hand glyph and skipped for the first glyph of a line, in
 * measuring and placing alike, so widths match what is placed.
 */
#include "platform/ui/TextLayout.h"

#include <algorithm>

#include "platform/ui/Font.h"
#include "platform/ui/Utf8.h"

namespace turf {

namespace {

struct Item {
    char32_t cp;
    unsigned index;
    float advance;
    float kern; // before this glyph, against the previous one on the line
};

bool isSpace(char32_t c) {
    return c == U' ' || c == U'\t' || c == 0x00A0;
}

// Lines of one paragraph as [begin, end) ranges of its items.
std::vector<std::pair<std::size_t, std::size_t>> breakLines(const std::vector<Item>& items, float maxWidth,
                                                            bool wrap) {
    std::vector<std::pair<std::size_t, std::size_t>> lines;
    std::size_t start = 0;
    // Runs once even for an empty paragraph, so a blank line still takes up a line.
    do {
        float x = 0;
        std::size_t lastBreak = start;
        std::size_t end = items.size();
        for (std::size_t i = start; i < items.size(); ++i) {
            const float w = items[i].advance + (i > start ? items[i].kern : 0.0f);
            // A break needs an earlier break point on this line, so each line takes at least one
            // item and a single word wider than the box overflows whole. With glyphs 10 wide, no
            // kerning and a limit of 40, "ab cd" overflows at "d" and splits into "ab " and "cd".
            if (wrap && i > start && !isSpace(items[i].cp) && x + w > maxWidth + 0.01f && lastBreak > start) {
                end = lastBreak;
                break;
            }
            x += w;
            // Breaks fall just before a word, which leaves the whole run of spaces at the end of
            // the line above.
            if (isSpace(items[i].cp) && i + 1 < items.size() && !isSpace(items[i + 1].cp)) {
                lastBreak = i + 1;
            }
        }
        lines.emplace_back(start, end);
        start = end;
    } while (start < items.size());
    return lines;
}

} // namespace

TextLayout TextLayout::build(Font& font, std::string_view utf8, const Options& options) {
    TextLayout out;
    out.pixelSize_ = std::max(1, options.pixelSize);
    const int size = out.pixelSize_;
    const Font::LineMetrics metrics = font.lineMetrics(size);
    const float lineStep = metrics.lineHeight * options.lineSpacing;

    // Paragraphs, then lines.
    struct Line {
        std::vector<Item> items;
        float width = 0;
    };
    std::vector<Line> lines;
    const std::u32string text = utf8::decode(utf8);
    std::vector<Item> paragraph;
    const auto flush = [&] {
        for (const auto& [b, e] :
             breakLines(paragraph, options.box.x, options.wrap && options.box.x > 0.0f)) {
            Line line;
            line.items.assign(paragraph.begin() + static_cast<std::ptrdiff_t>(b),
                              paragraph.begin() + static_cast<std::ptrdiff_t>(e));
            float x = 0, visible = 0;
            for (std::size_t i = 0; i < line.items.size(); ++i) {
                x += line.items[i].advance + (i > 0 ? line.items[i].kern : 0.0f);
                // Trailing spaces don't count towards the width, so they don't shift centred or
                // right-aligned lines.
                if (!isSpace(line.items[i].cp)) {
                    visible = x;
                }
            }
            line.width = visible;
            lines.push_back(std::move(line));
        }
        paragraph.clear();
    };
    unsigned previous = 0;
    for (char32_t cp : text) {
        if (cp == U'\r') {
            continue;
        }
        if (cp == U'\n') {
            flush();
            previous = 0;
            continue;
        }
        // A tab is measured and drawn as a space, though the item keeps the original code point.
        const char32_t shown = cp == U'\t' ? U' ' : cp;
        const Font::GlyphMetrics g = font.glyph(shown, size);
        paragraph.push_back({cp, g.index, g.advance, font.kerning(previous, g.index, size)});
        previous = g.index;
    }
    // Flushes the last paragraph, which no newline ends. It also guarantees at least one line, so
    // lines.size() - 1 below can't wrap around.
    flush();

    out.lineCount_ = static_cast<int>(lines.size());
    // The descender is negative, so subtracting it adds height: ascender 15, descender -4, step 20
    // and three lines give 19 + 40 = 59.
    const float blockHeight =
        metrics.ascender - metrics.descender + lineStep * static_cast<float>(lines.size() - 1);
    out.height_ = blockHeight;
    float firstBaseline = 0;
    switch (options.alignment) {
    case TextAlignment::UpperLeft:
    case TextAlignment::UpperCenter:
    case TextAlignment::UpperRight:
        firstBaseline = options.box.y - metrics.ascender;
        break;
    case TextAlignment::MiddleLeft:
    case TextAlignment::MiddleCenter:
    case TextAlignment::MiddleRight:
        firstBaseline = (options.box.y + blockHeight) * 0.5f - metrics.ascender;
        break;
    default:
        // Puts the bottom of the block at y = 0. With the numbers above, the first baseline is 44
        // and the last is 4, just the descender's depth above the edge.
        firstBaseline = blockHeight - metrics.ascender;
        break;
    }
    // Depends on the enumerators running left, centre, right within each row; reordering them
    // would break this.
    const int column = static_cast<int>(options.alignment) % 3; // 0 left, 1 centre, 2 right

    for (std::size_t l = 0; l < lines.size(); ++l) {
        const Line& line = lines[l];
        out.width_ = std::max(out.width_, line.width);
        // A line wider than the box gets a negative x here when centred or right-aligned, and
        // sticks out on the left.
        float x = column == 0   ? 0.0f
                  : column == 1 ? (options.box.x - line.width) * 0.5f
                                : options.box.x - line.width;
        const float baseline = firstBaseline - lineStep * static_cast<float>(l);
        for (std::size_t i = 0; i < line.items.size(); ++i) {
            const Item& it = line.items[i];
            if (i > 0) {
                x += it.kern;
            }
            out.glyphs_.push_back({it.cp, it.index, Vec2(x, baseline), it.advance});
            x += it.advance;
        }
    }
    return out;
}

} // namespace turf

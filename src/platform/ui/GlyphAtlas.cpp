/*
 * Renders each glyph on first request, copies it into a page and remembers where it went, keyed by
 * font address, glyph index and size. Packing fills shelves from left to right and top to bottom,
 * and only the newest page receives glyphs. Nothing is ever removed, so positions handed out
 * earlier stay correct.
 */
#include "platform/ui/GlyphAtlas.h"

#include <algorithm>
#include <functional>

#include "platform/ui/Font.h"

namespace turf {

namespace {
constexpr int kPadding = 1; // keeps filtering from bleeding neighbours in
}

std::size_t GlyphAtlas::KeyHash::operator()(const Key& k) const {
    const std::size_t a = std::hash<const void*>{}(k.font);
    const std::size_t b = (static_cast<std::size_t>(k.glyph) << 16) ^ static_cast<std::size_t>(k.size);
    return a ^ (b + 0x9e3779b97f4a7c15ull + (a << 6) + (a >> 2));
}

// With shelfX_ at 1010, a 20-pixel glyph needs 21 and would end at 1031, past 1024, so a new shelf
// starts below the tallest glyph of the current one. If the height does not fit either, a new page
// is opened and the shelf restarts at its top.
void GlyphAtlas::place(Entry& entry, int width, int height) {
    const int w = width + kPadding, h = height + kPadding;
    if (pages_.empty() || shelfX_ + w > kPageSize) {
        shelfY_ += shelfHeight_;
        shelfX_ = 0;
        shelfHeight_ = 0;
    }
    if (pages_.empty() || shelfY_ + h > kPageSize) {
        pages_.push_back(
            Page{std::vector<std::uint8_t>(static_cast<std::size_t>(kPageSize) * kPageSize, 0), 0});
        shelfX_ = shelfY_ = shelfHeight_ = 0;
    }
    entry.page = static_cast<int>(pages_.size()) - 1;
    entry.x = shelfX_;
    entry.y = shelfY_;
    shelfX_ += w;
    shelfHeight_ = std::max(shelfHeight_, h);
}

const GlyphAtlas::Entry& GlyphAtlas::glyph(Font& font, unsigned glyphIndex, int pixelSize) {
    const Key key{&font, glyphIndex, pixelSize};
    if (auto it = entries_.find(key); it != entries_.end()) {
        return it->second;
    }
    Entry entry;
    Font::Bitmap bitmap = font.render(glyphIndex, pixelSize);
    // A glyph too large for a page is cropped at the right and bottom, so that with its padding it
    // always fits an empty page.
    const int w = std::min(bitmap.width, kPageSize - kPadding);
    const int h = std::min(bitmap.height, kPageSize - kPadding);
    if (w > 0 && h > 0) {
        place(entry, w, h);
        entry.width = w;
        entry.height = h;
        entry.left = bitmap.left;
        entry.top = bitmap.top;
        Page& page = pages_[static_cast<std::size_t>(entry.page)];
        for (int row = 0; row < h; ++row) {
            // The source steps by the full bitmap width, not the cropped w, or the rows of a
            // cropped glyph would shear.
            const auto src = bitmap.pixels.begin() + static_cast<std::ptrdiff_t>(row) * bitmap.width;
            std::copy(src, src + w,
                      page.pixels.begin() + static_cast<std::ptrdiff_t>(entry.y + row) * kPageSize + entry.x);
        }
        ++page.version;
    }
    // Blank glyphs are stored as well, with page -1, so they are not rendered again. The returned
    // reference survives later insertions, because unordered_map does not move its elements.
    return entries_.emplace(key, entry).first->second;
}

} // namespace turf

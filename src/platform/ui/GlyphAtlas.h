#pragma once
// Rasterised glyphs packed into square coverage pages (one byte per pixel, rows
// top-down). Pages are added as they fill; a page's version changes whenever glyphs are
// added to it, so the renderer knows what to upload again.

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace turf {

class Font;

class GlyphAtlas {
public:
    static constexpr int kPageSize = 1024;

    struct Entry {
        int page = -1;                           // -1: nothing to draw (spaces)
        int x = 0, y = 0, width = 0, height = 0; // in the page, y from the top row
        int left = 0, top = 0;                   // bitmap offset from the pen on the baseline
    };
    struct Page {
        std::vector<std::uint8_t> pixels;
        std::uint64_t version = 0;
    };

    const Entry& glyph(Font& font, unsigned glyphIndex, int pixelSize);
    const std::vector<Page>& pages() const { return pages_; }

private:
    struct Key {
        const Font* font;
        unsigned glyph;
        int size;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const;
    };
    void place(Entry& entry, int width, int height);

    std::unordered_map<Key, Entry, KeyHash> entries_;
    std::vector<Page> pages_;
    int shelfX_ = 0, shelfY_ = 0, shelfHeight_ = 0;
};

} // namespace turf

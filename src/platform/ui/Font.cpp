/*
 * Wraps one FreeType face and serves line metrics, glyph advances, kerning and rendered bitmaps
 * from it. The face holds a single current size shared by all of these, so each query sets its
 * size before reading anything. Advances are cached by code point and size; bitmaps are rendered
 * anew on each call. The default font is created on first request and kept until the program ends.
 */
#include "platform/ui/Font.h"

#include <algorithm>
#include <stdexcept>
#include <unordered_map>

#include <ft2build.h>
#include FT_FREETYPE_H

#include "platform/base/Log.h"

namespace turf {

// Owns the FreeType handles. Either may still be null when loading fails halfway, and the
// destructor copes with that.
struct Font::Impl {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    int currentSize = 0;
    std::unordered_map<std::uint64_t, GlyphMetrics> glyphs; // (code point, size) → metrics

    ~Impl() {
        // The face goes first: closing the library also destroys its faces, so the reverse order
        // would free the face twice.
        if (face != nullptr) {
            FT_Done_Face(face);
        }
        if (library != nullptr) {
            FT_Done_FreeType(library);
        }
    }

    void useSize(int pixelSize) {
        // Sizes below 1 are raised to 1, since FreeType would otherwise be asked for a zero or
        // negative size.
        pixelSize = std::max(1, pixelSize);
        if (pixelSize != currentSize) {
            FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize));
            currentSize = pixelSize;
        }
    }
};

namespace {

std::string& defaultPath() {
    static std::string path = Font::kDefaultPath;
    return path;
}

// FreeType gives these distances in 1/64 pixel: 672 becomes 10.5 pixels.
float fromFixed(FT_Pos v) {
    return static_cast<float>(v) / 64.0f;
}

} // namespace

Font::Font(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

Font::~Font() = default;

// On either throw the local Impl is destroyed and closes whatever was already opened.
std::unique_ptr<Font> Font::loadFile(const std::string& path) {
    auto impl = std::make_unique<Impl>();
    if (FT_Init_FreeType(&impl->library) != 0) {
        throw std::runtime_error(path + ": cannot start FreeType");
    }
    if (FT_New_Face(impl->library, path.c_str(), 0, &impl->face) != 0) {
        throw std::runtime_error(path + ": cannot read the font");
    }
    FT_Select_Charmap(impl->face, FT_ENCODING_UNICODE);
    return std::make_unique<Font>(std::move(impl));
}

void Font::setDefaultFontPath(std::string path) {
    defaultPath() = std::move(path);
}

Font* Font::defaultFont() {
    // The initialiser runs once, so a failure is remembered too: later calls return null without
    // another attempt or warning, and a path set after the first call has no effect.
    static std::unique_ptr<Font> font = []() -> std::unique_ptr<Font> {
        try {
            return loadFile(defaultPath());
        } catch (const std::exception& e) {
            log::warning(std::string("text labels stay empty: ") + e.what());
            return nullptr;
        }
    }();
    return font.get();
}

Font::LineMetrics Font::lineMetrics(int pixelSize) {
    impl_->useSize(pixelSize);
    const FT_Size_Metrics& m = impl_->face->size->metrics;
    return {fromFixed(m.ascender), fromFixed(m.descender), fromFixed(m.height)};
}

Font::GlyphMetrics Font::glyph(char32_t codepoint, int pixelSize) {
    // Clamped before the key is built, so sizes 0 and 1 share one cache entry.
    pixelSize = std::max(1, pixelSize);
    // The size takes the low 20 bits and the code point the bits above: 'A' (65) at 16 pixels
    // gives 65 × 1048576 + 16 = 68157456. Sizes must stay below 1048576 to keep keys distinct.
    const std::uint64_t key =
        (static_cast<std::uint64_t>(codepoint) << 20) | static_cast<std::uint64_t>(pixelSize);
    if (auto it = impl_->glyphs.find(key); it != impl_->glyphs.end()) {
        return it->second;
    }
    impl_->useSize(pixelSize);
    GlyphMetrics g;
    g.index = FT_Get_Char_Index(impl_->face, codepoint);
    // If loading fails the advance stays 0, and that result is cached like any other.
    if (FT_Load_Glyph(impl_->face, g.index, FT_LOAD_DEFAULT) == 0) {
        g.advance = fromFixed(impl_->face->glyph->advance.x);
    }
    impl_->glyphs.emplace(key, g);
    return g;
}

float Font::kerning(unsigned leftGlyph, unsigned rightGlyph, int pixelSize) {
    // Index 0 stands for a missing glyph, so it takes no part in kerning.
    if (!FT_HAS_KERNING(impl_->face) || leftGlyph == 0 || rightGlyph == 0) {
        return 0.0f;
    }
    impl_->useSize(pixelSize);
    FT_Vector delta{};
    if (FT_Get_Kerning(impl_->face, leftGlyph, rightGlyph, FT_KERNING_DEFAULT, &delta) != 0) {
        return 0.0f;
    }
    return fromFixed(delta.x);
}

Font::Bitmap Font::render(unsigned glyphIndex, int pixelSize) {
    impl_->useSize(pixelSize);
    Bitmap out;
    // A failed render returns an empty bitmap, which the atlas records as nothing to draw.
    if (FT_Load_Glyph(impl_->face, glyphIndex, FT_LOAD_RENDER) != 0) {
        return out;
    }
    const FT_GlyphSlot slot = impl_->face->glyph;
    const FT_Bitmap& b = slot->bitmap;
    out.width = static_cast<int>(b.width);
    out.height = static_cast<int>(b.rows);
    out.left = slot->bitmap_left;
    out.top = slot->bitmap_top;
    out.pixels.resize(static_cast<std::size_t>(out.width) * out.height);
    for (int row = 0; row < out.height; ++row) {
        // Pitch is the distance in bytes between rows and can exceed the width, so rows are copied
        // one by one without their padding. A negative pitch means the rows are stored bottom-up;
        // reading from the last one back gives top-down output.
        const unsigned char* src =
            b.pitch >= 0 ? b.buffer + row * b.pitch : b.buffer + (out.height - 1 - row) * -b.pitch;
        std::copy(src, src + out.width, out.pixels.begin() + static_cast<std::ptrdiff_t>(row) * out.width);
    }
    return out;
}

} // namespace turf

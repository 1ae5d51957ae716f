#pragma once
// A TrueType font read with FreeType: metrics and advances for layout (no GPU needed,
// so labels lay out headless too) and glyph bitmaps for the atlas the renderer fills.
// Sizes are whole pixels.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace turf {

class Font {
public:
    static constexpr const char* kDefaultPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // Throws std::runtime_error naming the file.
    static std::unique_ptr<Font> loadFile(const std::string& path);
    // The labels' font (DejaVu Sans unless changed before first use), loaded once; null
    // when it cannot be loaded (logged once).
    static Font* defaultFont();
    static void setDefaultFontPath(std::string path);

    struct LineMetrics {
        float ascender = 0;   // above the baseline
        float descender = 0;  // below it, negative
        float lineHeight = 0; // baseline to baseline
    };
    struct GlyphMetrics {
        unsigned index = 0; // 0: the font has no glyph for the code point
        float advance = 0;
    };
    // Rows top-down, one byte of coverage per pixel; left and top place the bitmap
    // relative to the pen on the baseline.
    struct Bitmap {
        int width = 0, height = 0, left = 0, top = 0;
        std::vector<std::uint8_t> pixels;
    };

    LineMetrics lineMetrics(int pixelSize);
    GlyphMetrics glyph(char32_t codepoint, int pixelSize);
    float kerning(unsigned leftGlyph, unsigned rightGlyph, int pixelSize);
    Bitmap render(unsigned glyphIndex, int pixelSize);

    struct Impl; // FreeType's objects; only loadFile can make one
    explicit Font(std::unique_ptr<Impl> impl);

private:
    std::unique_ptr<Impl> impl_;
};

} // namespace turf

/*
 * Checks how Text is laid out into glyphs and how those glyphs are drawn. The label helper loads a
 * scene with one Text and returns it; most tests then read layout(), which reflects the text,
 * wrapping and screen size at the time of the call. The last test goes on through UiMeshBuilder to
 * the glyph atlas. The tests need the default font and are skipped without it.
 */
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

#include "UiTestWorld.h"
#include "platform/ui/Font.h"
#include "platform/ui/GlyphAtlas.h"
#include "platform/ui/UiMeshBuilder.h"

namespace turf {
namespace {

class TextLabels : public ::testing::Test {
protected:
    void SetUp() override {
        // A skip in SetUp also keeps the test body from running, so the tests need no font check
        // of their own.
        if (Font::defaultFont() == nullptr) {
            GTEST_SKIP() << "no font at " << Font::kDefaultPath;
        }
    }
    // The extra JSON follows the fontSize value, so it must start with a comma. The text is set by
    // code afterwards, which spares quotes and line breaks from being escaped. The reference
    // belongs to the scene in ui, so another call to label should not be mixed with an older
    // reference.
    Text& label(const std::string& text, const char* extra = "", Vec2 size = {600, 100}) {
        ui.load(
            std::string(R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
            {"name": "Label", "components": [{"type": "RectTransform", "sizeDelta": [)") +
            std::to_string(size.x) + ", " + std::to_string(size.y) + R"(]},
            {"type": "Text", "fontSize": 40)" +
            extra + "}]}]}]}");
        Text& t = ui.get<Text>("Label");
        t.setText(text);
        return t;
    }
    test::UiTestWorld ui;
};

TEST_F(TextLabels, CyrillicLaysOutOneGlyphPerLetterLeftToRight) {
    const TextLayout layout = label("Привет").layout();
    // The six letters take twelve bytes in UTF-8, so a count of 6 shows that the text is split by
    // code point.
    ASSERT_EQ(layout.glyphs().size(), 6u);
    EXPECT_EQ(layout.lineCount(), 1);
    // Starts below zero so that a first glyph at x = 0 still counts as further right.
    float x = -1;
    for (const LaidGlyph& g : layout.glyphs()) {
        EXPECT_NE(g.glyphIndex, 0u) << "the font has no glyph for U+" << std::hex
                                    << static_cast<int>(g.codepoint);
        EXPECT_GT(g.advance, 0.0f);
        EXPECT_GT(g.origin.x, x);
        x = g.origin.x;
    }
    EXPECT_EQ(layout.glyphs()[0].codepoint, U'П');
    EXPECT_EQ(layout.glyphs()[5].codepoint, U'т');
}

TEST_F(TextLabels, ScreenScaleSetsThePixelSize) {
    Text& t = label("Score 12");
    const float fullHd = t.layout().width();
    ui.world.runtime.screen().setSize(1280, 720);
    // The exact size is 26.67, rounded to 27 whole pixels. That rounding is why the width below is
    // compared with a 5% margin and not exactly.
    EXPECT_EQ(t.layout().pixelSize(), 27); // 40 units × 720 / 1080
    EXPECT_NEAR(t.layout().width(), fullHd * 2.0f / 3.0f, fullHd * 0.05f);
}

TEST_F(TextLabels, LongTextWrapsAtWordsAndLineBreaksStartNewLines) {
    Text& t = label("Захватить район и получить награду", "", {300, 100});
    const TextLayout wrapped = t.layout();
    EXPECT_GT(wrapped.lineCount(), 1);
    EXPECT_LE(wrapped.width(), 300.0f);
    // With wrapping off the same text runs past the 300-wide box on one line.
    t.setWrap(false);
    EXPECT_EQ(t.layout().lineCount(), 1);
    t.setText("3/9\n62%");
    const TextLayout two = t.layout();
    EXPECT_EQ(two.lineCount(), 2);
    // Three characters on each line; the line break itself gives no glyph, so index 3 is the first
    // glyph of the second line.
    EXPECT_EQ(two.glyphs().size(), 6u);
    EXPECT_LT(two.glyphs()[3].origin.y, two.glyphs()[0].origin.y) << "the second line is below the first";
    EXPECT_EQ(two.glyphs()[3].origin.x, 0.0f);
}

TEST_F(TextLabels, MiddleCenterAlignmentCentresTheLineInItsBox) {
    const TextLayout layout = label("62%", R"(, "alignment": "middle-center")").layout();
    const LaidGlyph& first = layout.glyphs().front();
    const float left = first.origin.x;
    // The space left over to the right of the line in the 600-wide box; centring makes it equal to
    // the space on the left.
    const float right = 600.0f - (left + layout.width());
    EXPECT_NEAR(left, right, 1.0f);
    // The box is 100 high, so the glyph origin must lie somewhat below or near the middle, not at
    // either edge. The range is wide because the exact value depends on the font.
    EXPECT_GT(first.origin.y, 20.0f);
    EXPECT_LT(first.origin.y, 50.0f);
}

TEST_F(TextLabels, DrawnGlyphsComeFromTheAtlasWithTheLabelColour) {
    label("Hi", R"(, "color": "#ff000080")");
    GlyphAtlas atlas;
    const UiMesh mesh = UiMeshBuilder(atlas).build(*ui.world.scene);
    ASSERT_EQ(mesh.batches.size(), 1u);
    EXPECT_EQ(mesh.batches[0].kind, UiBatch::Kind::Glyphs);
    // Six vertices per glyph: two separate triangles with no shared corners.
    EXPECT_EQ(mesh.vertices.size(), 12u); // two glyph quads
    // The last byte of the colour is the alpha, hex 80, which is 128 of 255.
    EXPECT_NEAR(mesh.vertices[0].color.a, 128.0f / 255.0f, 1e-4f);
    ASSERT_FALSE(atlas.pages().empty());
    // Counts atlas pixels with any coverage. Quads alone would also exist over a blank page; this
    // shows that the letters were really drawn into it.
    int covered = 0;
    for (std::uint8_t p : atlas.pages()[0].pixels) {
        covered += p > 0 ? 1 : 0;
    }
    EXPECT_GT(covered, 50);
}

} // namespace
} // namespace turf

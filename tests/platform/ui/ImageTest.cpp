/*
 * Checks filled images and sprite files from the setter down to the generated triangles. The fill
 * amount and colour sprite tests feed bad numbers through code and JSON and expect a clamp in the
 * first case, an exception in the second. The PNG test writes real files and swaps one out between
 * load and first pixel read. The geometry fixture loads one bar into a canvas; its tests change
 * the bar through its setters, rebuild the mesh and measure it by bounding box and by summed
 * triangle area.
 */
#include "platform/ui/Image.h"

#include <cmath>
#include <cstring>
#include <fstream>
#include <limits>

#include <gtest/gtest.h>
#include <png.h>

#include "UiTestWorld.h"
#include "platform/ui/GlyphAtlas.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UiMeshBuilder.h"

namespace turf {
namespace {

TEST(ImageFill, FillAmountIsClampedWhenSet) {
    // NaN needs its own case because it compares false with both limits, so a clamp made of plain
    // comparisons can let it through. It must come out as 0, an empty bar.
    const std::pair<float, float> cases[] = {
        {-0.5f, 0.0f}, {0.0f, 0.0f}, {0.625f, 0.625f},
        {1.0f, 1.0f},  {1.7f, 1.0f}, {std::numeric_limits<float>::quiet_NaN(), 0.0f},
    };
    Image image;
    for (const auto& [set, expected] : cases) {
        image.setFillAmount(set);
        EXPECT_EQ(image.fillAmount(), expected) << set;
    }
}

TEST(ImageFill, ASceneFillAmountIsClampedToo) {
    test::UiTestWorld ui;
    ui.load(R"({"objects": [{"name": "Bar", "components": [{"type": "Image", "fillAmount": 2.5}]}]})");
    EXPECT_EQ(ui.get<Image>("Bar").fillAmount(), 1.0f);
}

TEST(ColourSprite, FilesWithValuesNoFloatHoldsAreRefused) {
    // 1e39 is a valid JSON number and fits a double, but lies above the largest float, about
    // 3.4e38, so it must be caught on narrowing rather than by the parser.
    const char* cases[] = {
        R"({"color": [1, "red", 0]})",
        R"({"color": [1e39, 0, 0]})",
        R"({"color": [1, 0, 0], "size": [1e39, 1]})",
    };
    const std::string path = ::testing::TempDir() + "/colour-sprite.json";
    for (const char* doc : cases) {
        // The temporary stream closes at the end of this statement, so the document is flushed
        // before loadFile opens it. Opening also truncates, which lets the cases share one path.
        std::ofstream(path) << doc;
        EXPECT_THROW(Sprite::loadFile(path), std::runtime_error) << doc;
    }
}

// A 3×2 picture: the top row red, the bottom row blue, all opaque.
void writeTwoRowPng(const std::string& path) {
    std::vector<std::uint8_t> rgba;
    for (const std::uint8_t row : {0, 1}) {
        for (int x = 0; x < 3; ++x) {
            rgba.insert(rgba.end(), {row == 0 ? std::uint8_t{255} : std::uint8_t{0}, 0,
                                     row == 1 ? std::uint8_t{255} : std::uint8_t{0}, 255});
        }
    }
    png_image out;
    // libpng's simplified API expects a zeroed struct with the version filled in before any call.
    std::memset(&out, 0, sizeof out);
    out.version = PNG_IMAGE_VERSION;
    out.width = 3;
    out.height = 2;
    out.format = PNG_FORMAT_RGBA;
    // A row stride of 0 means tightly packed rows, here 12 bytes each. ASSERT_NE returns from this
    // helper alone, so the calling test carries on after a failed write.
    ASSERT_NE(png_image_write_to_file(&out, path.c_str(), 0, rgba.data(), 0, nullptr), 0) << out.message;
}

// Pixels are decoded when first drawn; a picture spoiled between loading and drawing must
// show as transparent, never hand the renderer fewer bytes than its size says.
TEST(PngSprite, PixelsAreReadBottomUpOnFirstUseAndASpoiledFileShowsTransparent) {
    const std::string early = ::testing::TempDir() + "/early-sprite.png";
    const std::string late = ::testing::TempDir() + "/late-sprite.png";
    writeTwoRowPng(early);
    writeTwoRowPng(late);
    const auto a = Sprite::loadFile(early);
    const auto b = Sprite::loadFile(late);
    EXPECT_EQ(a->size(), Vec2(3.0f, 2.0f));
    // This has to fall after loadFile and before the first call to pixels() on b; any earlier read
    // would already have decoded the good picture.
    std::ofstream(late, std::ios::trunc) << "spoiled";
    const std::vector<std::uint8_t> blueThenRed = {0,   0, 255, 255, 0,   0, 255, 255, 0,   0, 255, 255,
                                                   255, 0, 0,   255, 255, 0, 0,   255, 255, 0, 0,   255};
    EXPECT_EQ(a->pixels(), blueThenRed);
    // The size taken at load still holds, so 24 zero bytes are due although the file no longer
    // decodes.
    EXPECT_EQ(b->pixels(), std::vector<std::uint8_t>(3 * 2 * 4, 0));
}

// Geometry of a 400×100 filled bar centred on a 1920×1080 screen (x 760–1160, y 490–590).
class FilledGeometry : public ::testing::Test {
protected:
    void SetUp() override {
        ui.load(R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
            {"name": "Bar", "components": [{"type": "RectTransform", "sizeDelta": [400, 100]},
                                           {"type": "Image", "imageType": "filled"}]}]}]})");
    }
    Image& bar() { return ui.get<Image>("Bar"); }
    // Builds afresh on each call, so a change made to the bar just before shows up in the result.
    UiMesh mesh() { return UiMeshBuilder(atlas).build(*ui.world.scene); }
    static UiRect bounds(const UiMesh& m) {
        // The corners start inside out so that the first vertex replaces both. An empty mesh would
        // give a negative size, so tests for emptiness look at the vertices instead.
        Vec2 lo(1e9f), hi(-1e9f);
        for (const UiVertex& v : m.vertices) {
            lo = glm::min(lo, v.position);
            hi = glm::max(hi, v.position);
        }
        return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
    }
    // Reads the vertices as a plain triangle list, three per triangle. The absolute value makes
    // winding irrelevant, and triangles that overlap count twice.
    static float area(const UiMesh& m) {
        float total = 0;
        for (std::size_t i = 0; i + 2 < m.vertices.size(); i += 3) {
            const Vec2 a = m.vertices[i].position, b = m.vertices[i + 1].position,
                       c = m.vertices[i + 2].position;
            total += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
        }
        return total;
    }

    test::UiTestWorld ui;
    GlyphAtlas atlas;
};

TEST_F(FilledGeometry, LinearFillsGrowFromTheirOrigin) {
    struct Case {
        Image::FillMethod method;
        int origin;
        UiRect expected;
    };
    // A quarter of the width is 100 and of the height 25. Origin 1 anchors the far edge: 1160 −
    // 100 = 1060 across, 590 − 25 = 565 in y.
    const Case cases[] = {
        {Image::FillMethod::Horizontal, 0, {760, 490, 100, 100}},
        {Image::FillMethod::Horizontal, 1, {1060, 490, 100, 100}},
        {Image::FillMethod::Vertical, 0, {760, 490, 400, 25}},
        {Image::FillMethod::Vertical, 1, {760, 565, 400, 25}},
    };
    bar().setFillAmount(0.25f);
    for (const Case& c : cases) {
        bar().setFillMethod(c.method);
        bar().setFillOrigin(c.origin);
        EXPECT_EQ(bounds(mesh()), c.expected) << static_cast<int>(c.method) << " origin " << c.origin;
    }
    bar().setFillAmount(0.0f);
    EXPECT_TRUE(mesh().vertices.empty());
}

TEST_F(FilledGeometry, AnElementScaledToNothingAlongOneAxisAddsNoTriangles) {
    // A full bar makes the zero scale the one reason left for an empty mesh.
    bar().setFillAmount(1.0f);
    Transform& t = ui.object("Bar").transform();
    t.setLocalScale(Vec3(1.0f, 0.0f, 1.0f)); // a closed window waits at scale 0
    EXPECT_TRUE(mesh().vertices.empty());
    t.setLocalScale(Vec3(0.5f, 1.0f, 1.0f)); // half-way through its opening
    EXPECT_FLOAT_EQ(area(mesh()), 200.0f * 100.0f);
}

TEST_F(FilledGeometry, RadialFillSweepsClockwiseFromTheBottomAndKeepsTheCorners) {
    bar().setFillMethod(Image::FillMethod::Radial);
    bar().setFillAmount(0.5f);
    const UiMesh half = mesh();
    EXPECT_NEAR(area(half), 400.0f * 100.0f / 2.0f, 1.0f);
    EXPECT_EQ(bounds(half), (UiRect{760, 490, 200, 100})) << "the left half, bottom → left → top";

    bar().setFillAmount(1.0f);
    // The full turn must give the whole rectangle; an ellipse inscribed in it would cover just
    // about 31,416 of the 40,000.
    EXPECT_NEAR(area(mesh()), 400.0f * 100.0f, 1.0f);
    // An eighth of the turn reaches the bottom edge 50 left of the centre: a 50×50 half square.
    bar().setFillAmount(0.125f);
    EXPECT_NEAR(area(mesh()), 50.0f * 50.0f / 2.0f, 1.0f);
}

} // namespace
} // namespace turf

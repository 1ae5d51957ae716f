// Draws through OpenGL into a hidden window; skipped where no display is available.
#include "platform/ui/UiRenderer.h"

#include <cstring>
#include <vector>

#include <SDL.h>
#include <epoxy/gl.h>
#include <gtest/gtest.h>
#include <png.h>

#include "UiTestWorld.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "support/TempDir.h"

namespace turf {
namespace {

// Draws small canvases through UiRenderer into a hidden window and checks the colours that land at
// chosen pixels. A test loads a canvas from JSON into the UiTestWorld, adds what JSON cannot
// carry, such as a sprite file or texture id, and calls draw(). That renders the scene and copies
// the framebuffer into `pixels`, which at() then reads, so at() has nothing to read before draw()
// has run. The fixture owns the window and its OpenGL context, and a test is skipped when the
// context could not be made.
constexpr int kWidth = 480, kHeight = 270; // a quarter of the reference size: 1 unit = 0.25 px

// Holds SDL, the window and the context as one chain: a step runs only if the one before it
// succeeded, and a failure leaves the later pointers null. That is why ok() needs to look at the
// context alone.
class GlWindow {
public:
    GlWindow() {
        if (SDL_Init(SDL_INIT_VIDEO) != 0) {
            return;
        }
        // SDL applies these attributes when it creates the window and context, so they have to be
        // set before both.
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
        window_ = SDL_CreateWindow("ui", 0, 0, kWidth, kHeight, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        if (window_ != nullptr) {
            context_ = SDL_GL_CreateContext(window_);
        }
    }
    // Tears down in reverse order of creation, the context before its window and SDL last.
    // SDL_Quit also runs when SDL_Init failed, which SDL permits.
    ~GlWindow() {
        if (context_ != nullptr) {
            SDL_GL_DeleteContext(context_);
        }
        if (window_ != nullptr) {
            SDL_DestroyWindow(window_);
        }
        SDL_Quit();
    }
    bool ok() const { return context_ != nullptr; }

private:
    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
};

struct Rgb {
    int r, g, b;
};

class UiRendering : public ::testing::Test {
protected:
    void SetUp() override {
        // Skipping in SetUp keeps the test body from running, so no OpenGL call is made without a
        // context.
        if (!gl.ok()) {
            GTEST_SKIP() << "no OpenGL 3.3 window here: " << SDL_GetError();
        }
    }
    void TearDown() override {
        // TearDown runs even after a skip, hence the check. The release happens here because it
        // needs the context, which goes away with `gl`.
        if (gl.ok()) {
            renderer.releaseGpuResources();
        }
    }
    void draw() {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        renderer.draw(*ui.world.scene, kWidth, kHeight);
        // glGetError also returns errors left by earlier calls, so a bad texture upload in the
        // test body shows up here too.
        ASSERT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
        // Four bytes per pixel make a row of 480 × 4 = 1920 bytes, a multiple of OpenGL's default
        // pack alignment of 4, so the rows have no padding and at() can index them directly.
        pixels.resize(static_cast<std::size_t>(kWidth) * kHeight * 4);
        glReadPixels(0, 0, kWidth, kHeight, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    }
    // Pixel in screen pixels from the bottom left.
    Rgb at(int x, int y) const {
        // glReadPixels stores the bottom row first, so y needs no flip: (65, 35) starts at byte
        // (35 × 480 + 65) × 4 = 67460. The coordinates are not range-checked.
        const unsigned char* p = &pixels[(static_cast<std::size_t>(y) * kWidth + x) * 4];
        return {p[0], p[1], p[2]};
    }

    // Declared first so that the context exists before the other members are built and outlives
    // them.
    GlWindow gl;
    test::UiTestWorld ui{kWidth, kHeight};
    UiRenderer renderer;
    std::vector<unsigned char> pixels;
};

// The margin of 3 per channel absorbs rounding: half of 255 is 127.5 and may be stored as 127 or
// 128.
void expectColor(Rgb actual, Rgb expected, const char* what) {
    EXPECT_NEAR(actual.r, expected.r, 3) << what;
    EXPECT_NEAR(actual.g, expected.g, 3) << what;
    EXPECT_NEAR(actual.b, expected.b, 3) << what;
}

TEST_F(UiRendering, ImagesFillsSpritesAndTintsLandWhereTheLayoutPutsThem) {
    // A picture whose upper half is red and lower half blue, as a file stores it (top row first).
    std::vector<unsigned char> png(4 * 4 * 4, 255);
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) {
            unsigned char* p = &png[static_cast<std::size_t>(y * 4 + x) * 4];
            p[0] = y < 2 ? 255 : 0;
            p[1] = 0;
            p[2] = y < 2 ? 0 : 255;
        }
    }
    const test::TempDir dir;
    const std::string path = dir.file("ui-renderer-sprite.png");
    png_image out;
    // libpng's simplified API expects a zeroed struct with its version field set.
    std::memset(&out, 0, sizeof out);
    out.version = PNG_IMAGE_VERSION;
    out.width = out.height = 4;
    out.format = PNG_FORMAT_RGBA;
    // A row stride of 0 tells libpng that the rows are tightly packed.
    ASSERT_NE(png_image_write_to_file(&out, path.c_str(), 0, png.data(), 0, nullptr), 0);

    // Canvas units ×0.25 = pixels. Left column: a solid green square, a half-filled bar, a
    // sprite; right: a disabled white button and a half-transparent white image.
    ui.load(R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
        {"name": "Green", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0],
            "pivot": [0, 0], "anchoredPosition": [40, 40], "sizeDelta": [200, 200]}, {"type": "Image", "color": "#00ff00"}]},
        {"name": "Bar", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0],
            "pivot": [0, 0], "anchoredPosition": [40, 400], "sizeDelta": [800, 80]},
            {"type": "Image", "imageType": "filled", "fillAmount": 0.5}]},
        {"name": "Picture", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0],
            "pivot": [0, 0], "anchoredPosition": [40, 600], "sizeDelta": [400, 400]}, {"type": "Image"}]},
        {"name": "Off", "components": [{"type": "RectTransform", "anchorMin": [1, 0], "anchorMax": [1, 0],
            "pivot": [1, 0], "anchoredPosition": [-40, 40], "sizeDelta": [400, 200]},
            {"type": "Image"}, {"type": "Button", "interactable": false}]},
        {"name": "Glass", "components": [{"type": "RectTransform", "anchorMin": [1, 0], "anchorMax": [1, 0],
            "pivot": [1, 0], "anchoredPosition": [-40, 400], "sizeDelta": [400, 200]},
            {"type": "Image", "color": [1, 1, 1, 0.5]}]}]}]})");
    ui.get<Image>("Picture").setSprite(Sprite::loadFile(path));
    draw();

    // The square covers 40 to 240 units, or pixels 10 to 60, so x = 65 lies just outside it.
    expectColor(at(35, 35), {0, 255, 0}, "inside the green square");
    expectColor(at(65, 35), {0, 0, 0}, "right of it");
    // The bar spans pixels 10 to 210 across, and a fill of 0.5 ends at 110, between the two
    // samples.
    expectColor(at(50, 110), {255, 255, 255}, "filled half of the bar");
    expectColor(at(170, 110), {0, 0, 0}, "empty half of the bar");
    // The picture spans pixels 150 to 250 upwards, with the colour change at 200.
    expectColor(at(35, 240), {255, 0, 0}, "upper half of the picture");
    expectColor(at(35, 160), {0, 0, 255}, "lower half of the picture");
    // The button is anchored to the right edge and covers x 370 to 470. Over black, 0.78 × 0.5 ×
    // 255 gives about 99.
    expectColor(at(420, 35), {99, 99, 99}, "disabled button: 0.78 grey at half alpha");
    expectColor(at(420, 125), {128, 128, 128}, "half-transparent white");
}

TEST_F(UiRendering, ARawImageShowsARendererTextureWithItsRowsFromTheBottomUp) {
    ui.load(R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
        {"name": "Map", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0],
            "pivot": [0, 0], "anchoredPosition": [400, 400], "sizeDelta": [400, 400]}, {"type": "RawImage"}]}]}]})");
    const unsigned char rows[] = {255, 0, 0, 255, 0, 0, 255, 255}; // bottom row red, top row blue
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 2, 0, GL_RGBA, GL_UNSIGNED_BYTE, rows);
    // The default minifying filter expects mipmaps, and without them this one-level texture would
    // be incomplete. Nearest filtering also keeps the two rows from blending.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    ui.get<RawImage>("Map").setTextureId(texture);
    draw();
    // The texture can go now, because draw() has already copied the result into memory.
    glDeleteTextures(1, &texture);
    // The map covers pixels 100 to 200 both ways, so its halves meet at y = 150.
    expectColor(at(125, 105), {255, 0, 0}, "lower half");
    expectColor(at(125, 195), {0, 0, 255}, "upper half");
}

TEST_F(UiRendering, TextLabelsPutGlyphCoverageInsideTheirBox) {
    ui.load(R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
        {"name": "Label", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0],
            "pivot": [0, 0], "anchoredPosition": [400, 400], "sizeDelta": [1200, 200]},
            {"type": "Text", "text": "Привет Hood", "fontSize": 160, "color": "#ffffff"}]}]}]})");
    draw();
    int inside = 0, outside = 0;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            // Over the black background, white text reads above 128 only where a glyph covers more
            // than about half the pixel, so faint smoothed edges are not counted.
            const bool lit = at(x, y).r > 128;
            const bool inBox = x >= 100 && x < 400 && y >= 100 && y < 150;
            (inBox ? inside : outside) += lit ? 1 : 0;
        }
    }
    // The box holds 300 × 50 = 15000 pixels, so 300 is a low bar that shows text was drawn without
    // depending on exact glyph shapes.
    EXPECT_GT(inside, 300);
    EXPECT_EQ(outside, 0);
}

} // namespace
} // namespace turf

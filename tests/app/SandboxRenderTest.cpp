// The Sandbox scene drawn by the turf executable in a window on a virtual X display:
// the screenshot shows the scene, and the HUD sits where the scene file's anchors put
// it, in its colours.
#include <algorithm>
#include <cmath>
#include <iostream>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "SandboxSupport.h"
#include "platform/image/PngFile.h"

namespace turf::apptest {
namespace {

// Keep in step with the command in SetUpTestSuite, which spells out 1280x720 for both the X screen
// and --screen.
constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr float kTolerance = 6; // per channel, 0..255

// All tests share one run of turf: SetUpTestSuite makes it and decodes the screenshot, the tests
// only read the result. A null run_ means that no run took place.
class SandboxRender : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        if (!onPath("xvfb-run")) {
            std::cout << "skipped: xvfb-run is not installed, so there is no display to draw on\n";
            return;
        }
        dir_ = new TempDir();
        // 120 frames of 0.0166667 s make 2 s of simulated time, however fast the machine is. With
        // -a, xvfb-run picks a free display number, so runs side by side do not collide.
        const std::string cmd =
            "xvfb-run -a -s " + shellQuoted("-screen 0 1280x720x24") + " " + shellQuoted(paths().turf) +
            " --scene Sandbox --frames 120 --fixed-dt 0.0166667 --screen 1280x720 --assets " +
            shellQuoted(paths().assets) + " --data-dir " + shellQuoted(dir_->file("data")) +
            " --screenshot " + shellQuoted(dir_->file("shot.png"));
        run_ = new RunResult(runCommand(cmd));
        shot_ = new PngImage();
        // Attempted even after a failed run; readError_ keeps the outcome for SetUp, which looks
        // at the exit code first.
        readPng(dir_->file("shot.png"), *shot_, &readError_);
    }
    static void TearDownTestSuite() {
        delete shot_;
        delete run_;
        delete dir_;
        shot_ = nullptr;
        run_ = nullptr;
        dir_ = nullptr;
    }
    void SetUp() override {
        if (run_ == nullptr) {
            GTEST_SKIP() << "skipped: xvfb-run is not installed (scripts/test.sh installs it)";
        }
        // The order puts a failed run before the unreadable picture it would cause. The size must
        // be settled before a test body runs, because pixel() uses kWidth as the row length of the
        // data.
        ASSERT_EQ(run_->exitCode, 0) << run_->output;
        ASSERT_TRUE(readError_.empty()) << readError_ << "\n" << run_->output;
        ASSERT_EQ(shot_->width, kWidth);
        ASSERT_EQ(shot_->height, kHeight);
    }

    // Coordinates are floored and clamped to the picture, so x = 1280 reads column 1279. With four
    // bytes per pixel, (10, 2) starts at (2 * 1280 + 10) * 4 = 10280. Alpha is not read but
    // returned as 255.
    static Rgba pixel(float x, float y) {
        const int px = std::clamp(static_cast<int>(std::floor(x)), 0, kWidth - 1);
        const int py = std::clamp(static_cast<int>(std::floor(y)), 0, kHeight - 1);
        const std::size_t i = (static_cast<std::size_t>(py) * kWidth + static_cast<std::size_t>(px)) * 4;
        const auto& d = shot_->data;
        return {static_cast<float>(d[i]), static_cast<float>(d[i + 1]), static_cast<float>(d[i + 2]), 255};
    }
    // Alpha takes no part, so a translucent scene colour compares by its r, g and b alone. A
    // difference equal to the tolerance still passes.
    static bool near(const Rgba& a, const Rgba& b, float tolerance = kTolerance) {
        return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
               std::abs(a.b - b.b) <= tolerance;
    }
    static std::string describe(const Rgba& c) {
        return "(" + std::to_string(static_cast<int>(c.r)) + ", " + std::to_string(static_cast<int>(c.g)) +
               ", " + std::to_string(static_cast<int>(c.b)) + ")";
    }
    // Rec. 601 luma; the weights add up to 1, so the result stays within 0..255.
    static float luminance(const Rgba& c) { return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b; }

    // Inset corners and the centre of a rectangle show `color`; points as far outside
    // its corners do not, so the rectangle is neither shifted nor too large.
    static void expectFilledWith(const PixelRect& r, const Rgba& color, const std::string& what,
                                 bool checkCentre = true) {
        // An edge expected at x = 100 is probed at 95 and 105, so one drawn a few pixels off still
        // passes.
        const float in = 5, out = 5;
        std::vector<std::pair<float, float>> inside = {{r.left + in, r.top + in},
                                                       {r.right - in, r.top + in},
                                                       {r.left + in, r.bottom - in},
                                                       {r.right - in, r.bottom - in}};
        if (checkCentre) {
            inside.emplace_back(r.centerX(), r.centerY());
        }
        for (const auto& [x, y] : inside) {
            EXPECT_TRUE(near(pixel(x, y), color))
                << what << " at " << x << ", " << y << ": " << describe(pixel(x, y)) << ", expected "
                << describe(color);
        }
        const std::pair<float, float> outside[] = {{r.left - out, r.top - out},
                                                   {r.right + out, r.top - out},
                                                   {r.left - out, r.bottom + out},
                                                   {r.right + out, r.bottom + out}};
        for (const auto& [x, y] : outside) {
            // pixel() would clamp such a point back onto the screen, perhaps into the rectangle
            // itself, and report a spill that is not there.
            if (x < 0 || y < 0 || x >= kWidth || y >= kHeight) {
                continue;
            }
            EXPECT_FALSE(near(pixel(x, y), color)) << what << " spills over to " << x << ", " << y;
        }
    }

    // Not static: gtest builds a new fixture for each test, so the scene file is parsed again each
    // time, while the static members below carry the run across.
    const SandboxScene scene_;
    static TempDir* dir_;
    static RunResult* run_;
    static PngImage* shot_;
    static std::string readError_;
};

TempDir* SandboxRender::dir_ = nullptr;
RunResult* SandboxRender::run_ = nullptr;
PngImage* SandboxRender::shot_ = nullptr;
std::string SandboxRender::readError_;

// Reads every second pixel both ways and asks for many colours and a wide spread of brightness, so
// a blank or nearly flat frame fails.
TEST_F(SandboxRender, ShowsAVariedPicture) {
    std::set<int> colours;
    double sum = 0, sumSq = 0;
    for (int y = 0; y < kHeight; y += 2) {
        for (int x = 0; x < kWidth; x += 2) {
            const Rgba c = pixel(static_cast<float>(x), static_cast<float>(y));
            // Keeps the top five bits of each channel, so slight noise adds few colours: (255,
            // 128, 0) becomes 31, 16, 0 and packs into 32256.
            colours.insert((static_cast<int>(c.r) >> 3) << 10 | (static_cast<int>(c.g) >> 3) << 5 |
                           (static_cast<int>(c.b) >> 3));
            const double l = luminance(c);
            sum += l;
            sumSq += l * l;
        }
    }
    // 640 * 360 = 230400, the number of samples taken by the loops; this holds because both sizes
    // are even.
    const double n = (kWidth / 2.0) * (kHeight / 2.0);
    // Standard deviation as the root of the mean square minus the squared mean, which needs only
    // the two running sums. Half black and half white would give 127.5.
    const double deviation = std::sqrt(sumSq / n - (sum / n) * (sum / n));
    EXPECT_GT(colours.size(), 300u);
    EXPECT_GT(deviation, 25.0);
}

TEST_F(SandboxRender, OpaqueElementsSitWhereTheirAnchorsPutThem) {
    const struct {
        const char* name;
        bool centre; // false where a label covers the middle
    } elements[] = {{"ClickButton", false}, {"GreetingPanel", false}};
    for (const auto& e : elements) {
        expectFilledWith(scene_.rectOf(e.name, kWidth, kHeight), scene_.imageColor(e.name), e.name, e.centre);
    }
}

TEST_F(SandboxRender, TheFillBarIsFilledToItsAmount) {
    const PixelRect bar = scene_.rectOf("FillBar", kWidth, kHeight);
    const PixelRect fill = scene_.rectOf("FillBarFill", kWidth, kHeight);
    const float amount = scene_.field("FillBarFill", "Image", "fillAmount").get<float>();
    // Both parts must be wide enough for the probes, which sit 4 or 5 px inside their ends.
    ASSERT_GT(amount, 0.2f);
    ASSERT_LT(amount, 0.8f);
    PixelRect filled = fill;
    // The bar fills from the left. A fill area from 100 to 300 with amount 0.6 splits at 220: x =
    // 105 and 216 must show the fill colour, 224 and 295 the track.
    filled.right = fill.left + fill.width() * amount;
    PixelRect empty = fill;
    empty.left = filled.right;
    const Rgba fillColour = scene_.imageColor("FillBarFill");
    const Rgba track = scene_.imageColor("FillBar");
    for (float y : {filled.top + 5, filled.centerY(), filled.bottom - 5}) {
        EXPECT_TRUE(near(pixel(filled.left + 5, y), fillColour)) << describe(pixel(filled.left + 5, y));
        EXPECT_TRUE(near(pixel(filled.right - 4, y), fillColour)) << describe(pixel(filled.right - 4, y));
        EXPECT_TRUE(near(pixel(empty.left + 4, y), track)) << describe(pixel(empty.left + 4, y));
        EXPECT_TRUE(near(pixel(empty.right - 5, y), track)) << describe(pixel(empty.right - 5, y));
    }
    EXPECT_FALSE(near(pixel(bar.left - 5, bar.centerY()), track));
    EXPECT_FALSE(near(pixel(bar.right + 5, bar.centerY()), track));
}

TEST_F(SandboxRender, AHalfTransparentImageBlendsWithWhatIsBelow) {
    const PixelRect base = scene_.rectOf("AlphaBase", kWidth, kHeight);
    const PixelRect overlay = scene_.rectOf("AlphaOverlay", kWidth, kHeight);
    const Rgba below = scene_.imageColor("AlphaBase");
    const Rgba over = scene_.imageColor("AlphaOverlay");
    // Alpha is 0..255 here, so the overlay has to be between about 24% and 78% opaque for the
    // blend to differ from both plain colours.
    ASSERT_GT(over.a, 60);
    ASSERT_LT(over.a, 200);
    // Where the overlay covers the base, and where only the base shows.
    const float bothX = (std::max(base.left, overlay.left) + std::min(base.right, overlay.right)) / 2;
    const float bothY = (std::max(base.top, overlay.top) + std::min(base.bottom, overlay.bottom)) / 2;
    // The probes rely on the overlay hanging off the base's lower left. In that layout this fails
    // when the two do not overlap: a base starting at 200 and an overlay ending at 100 give bothX
    // = 150, left of the base.
    ASSERT_TRUE(base.left < bothX && bothX < overlay.right && overlay.top < bothY && bothY < base.bottom);
    const float a = over.a / 255;
    // Blends the stored 0..255 values directly, with no conversion to linear light: 200 over 100
    // at alpha 128 gives about 150.
    const Rgba blended{over.r * a + below.r * (1 - a), over.g * a + below.g * (1 - a),
                       over.b * a + below.b * (1 - a)};
    EXPECT_TRUE(near(pixel(bothX, bothY), blended))
        << describe(pixel(bothX, bothY)) << ", expected " << describe(blended);
    // The base's upper right corner, clear of the overlay.
    EXPECT_TRUE(near(pixel(base.right - 5, base.top + 5), below))
        << describe(pixel(base.right - 5, base.top + 5));
    EXPECT_FALSE(near(pixel(base.right + 5, base.top + 5), below));
    EXPECT_FALSE(near(pixel(base.right - 5, base.top - 5), below));
    // Over the 3D view the overlay lets the scene through instead of covering it.
    const Rgba overScene = pixel(overlay.left + 8, overlay.bottom - 8);
    // In a negative check the wider tolerance asks for more: some channel must differ from the
    // overlay's own colour by over 20.
    EXPECT_FALSE(near(overScene, Rgba{over.r, over.g, over.b}, 20)) << describe(overScene);
}

TEST_F(SandboxRender, TheJoystickKnobSitsInItsPad) {
    const PixelRect pad = scene_.rectOf("Joystick", kWidth, kHeight);
    const PixelRect knob = scene_.rectOf("JoystickHandle", kWidth, kHeight);
    // Both are translucent over a varied view: compare each edge's inside with its
    // outside. The knob is brighter than the pad, the pad brighter than the bare view.
    const struct {
        const char* edge;
        float inX, inY, outX, outY;
    } edges[] = {
        {"knob left", knob.left + 5, knob.centerY(), knob.left - 5, knob.centerY()},
        {"knob right", knob.right - 5, knob.centerY(), knob.right + 5, knob.centerY()},
        {"knob top", knob.centerX(), knob.top + 5, knob.centerX(), knob.top - 5},
        {"knob bottom", knob.centerX(), knob.bottom - 5, knob.centerX(), knob.bottom + 5},
        {"pad left", pad.left + 5, pad.centerY(), pad.left - 5, pad.centerY()},
        {"pad top", pad.centerX(), pad.top + 5, pad.centerX(), pad.top - 5},
    };
    // Each pair lies 10 px apart across the middle of a side, where a disc filling its rectangle
    // also reaches the edge. An outside luminance of 90 needs more than 105 inside.
    for (const auto& e : edges) {
        EXPECT_GT(luminance(pixel(e.inX, e.inY)), luminance(pixel(e.outX, e.outY)) + 15) << e.edge;
    }
}

TEST_F(SandboxRender, TheCyrillicLabelIsWrittenAcrossItsPanel) {
    const PixelRect panel = scene_.rectOf("GreetingPanel", kWidth, kHeight);
    // Ink has to be more than 120 brighter than the panel, so the check suits light text on a dark
    // panel and leaves out faint glyph edges.
    const float inkLevel = luminance(scene_.imageColor("GreetingPanel")) + 120;
    // Glyphs as runs of columns with ink, each with its extent.
    struct Glyph {
        int width = 0, top = 0, bottom = 0;
        // std::set needs this ordering; glyphs equal in width, top and bottom count as one shape.
        auto operator<=>(const Glyph&) const = default;
    };
    std::vector<Glyph> glyphs;
    int ink = 0, total = 0, first = -1, last = -1;
    bool inGlyph = false;
    for (int x = static_cast<int>(panel.left) + 1; x < static_cast<int>(panel.right) - 1; ++x) {
        // Starting values for a column without ink: bottom stays -1, which the check after the
        // inner loop tests.
        int top = kHeight, bottom = -1;
        for (int y = static_cast<int>(panel.top) + 1; y < static_cast<int>(panel.bottom) - 1; ++y) {
            ++total;
            if (luminance(pixel(static_cast<float>(x), static_cast<float>(y))) > inkLevel) {
                ++ink;
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
        // A column without ink ends the glyph, so letters that touch count as one; the minimum of
        // 11 glyphs out of thirteen leaves room for that.
        if (bottom < 0) {
            inGlyph = false;
            continue;
        }
        if (!inGlyph) {
            // Width starts at 0 because the code below counts this column too.
            glyphs.push_back({0, top, bottom});
            inGlyph = true;
        }
        Glyph& g = glyphs.back();
        ++g.width;
        g.top = std::min(g.top, top);
        g.bottom = std::max(g.bottom, bottom);
        first = first < 0 ? x : first;
        last = x;
    }
    // Without ink, first and last would still be -1 and the position checks below would mean
    // nothing.
    ASSERT_GT(ink, 0) << "no text drawn on the panel";
    const float coverage = static_cast<float>(ink) / static_cast<float>(total);
    EXPECT_GT(coverage, 0.05f);
    EXPECT_LT(coverage, 0.5f);
    // Thirteen glyphs and a space; letters of different shapes (capital, x-height,
    // descenders, punctuation), where a font without them would draw identical boxes
    // or nothing.
    EXPECT_GE(glyphs.size(), 11u);
    // Identical boxes would collapse into one entry here, even where their count passes the check
    // above.
    std::set<Glyph> shapes(glyphs.begin(), glyphs.end());
    EXPECT_GE(shapes.size(), 7u);
    // Centred across the panel, as its alignment asks.
    EXPECT_GT(static_cast<float>(last - first), 0.55f * panel.width());
    // On a panel 400 px wide, the ink must span more than 220 px and have its middle within 16 px
    // of the panel's centre.
    EXPECT_NEAR((first + last) / 2.0f, panel.centerX(), 0.04f * panel.width());
}

} // namespace
} // namespace turf::apptest

// Drawing through a real window and OpenGL context; runs under a virtual X display.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <SDL.h>
#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include "platform/image/PngFile.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderModule.h"
#include "platform/render/RenderPass.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Screen.h"
#include "platform/window/Window.h"
#include "support/TempDir.h"
#include "support/TestWorld.h"

namespace turf {
namespace {

// Signed ints, so that subtracting two channels can go below zero without wrapping.
struct Rgb {
    int r, g, b;
};

// Expects four bytes per pixel with the top row first, and drops alpha. In a 640-wide picture (2,
// 2) starts at byte (2 × 640 + 2) × 4 = 5128. There is no range check, so callers must stay inside
// the picture.
Rgb pixelAt(const PngImage& image, int x, int yFromTop) {
    const std::size_t i = (static_cast<std::size_t>(yFromTop) * static_cast<std::size_t>(image.width) +
                           static_cast<std::size_t>(x)) *
                          4;
    return {image.data[i], image.data[i + 1], image.data[i + 2]};
}

// The tolerance applies to each channel separately, and 0 asks for an exact match.
bool near(Rgb a, Rgb b, int tolerance = 3) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

class WindowRender : public ::testing::Test {
protected:
    WindowRender()
        : world({registerRender}),
          window(world.runtime.screen(), WindowOptions{640, 480, "Turf", true, false}) {}

    // Saves before present(), since the back buffer's content is undefined after a swap. The
    // checks are EXPECT because gtest's ASSERT macros need a void function; after a failure the
    // returned picture may be empty, so look at its size before reading pixels.
    PngImage screenshot(Scene& scene) {
        renderer.drawFrame(scene);
        const test::TempDir dir;
        const auto path = dir.path() / "screenshot.png";
        EXPECT_TRUE(window.saveScreenshot(path.string()));
        window.present();
        PngImage image;
        std::string error;
        EXPECT_TRUE(readPng(path.string(), image, &error)) << error;
        return image;
    }

    // Declaration order matters: the window is constructed with the world's screen, and members
    // are destroyed in reverse, so the renderer goes while the window still exists and the window
    // while the screen does.
    test::TestWorld world;
    Window window;
    Renderer renderer;
};

const char* kBoxScene =
    R"({"settings": {"render": {"clearColor": [0, 0, 0.2], "ambientColor": [0.3, 0.3, 0.3]}},
  "objects": [
    {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -5], "components": [{"type": "Camera"}]},
    {"name": "Sun", "rotation": [50, -30, 0], "components": [{"type": "Light", "intensity": 1}]},
    {"name": "Box", "rotation": [0, 30, 0], "scale": [2, 2, 2],
     "components": [{"type": "MeshRenderer", "mesh": "box", "color": [1, 0, 0]}]}]})";

TEST_F(WindowRender, DrawsABoxAndSavesAScreenshot) {
    EXPECT_EQ(world.runtime.screen().width(), window.width());
    EXPECT_EQ(window.width(), 640);
    Scene& scene = world.load(nlohmann::json::parse(kBoxScene));
    world.frame();
    const PngImage image = screenshot(scene);
    ASSERT_EQ(image.width, 640);
    ASSERT_EQ(image.height, 480);
    // The scene's blue of 0.2 becomes 0.2 × 255 = 51 in an 8-bit channel.
    const Rgb clear{0, 0, 51};
    EXPECT_TRUE(near(pixelAt(image, 2, 2), clear)) << "corner shows the scene's clear colour";
    // The exact red depends on how the light strikes the turned face, so it gets a lower bound;
    // green and blue stay near zero because the box's own colour has none.
    const Rgb centre = pixelAt(image, 320, 240);
    EXPECT_GT(centre.r, 90);
    EXPECT_LT(centre.g, 20);
    EXPECT_LT(centre.b, 20);
    // Counts pixels that are not background. The threshold of 10,000 is about 3% of the 307,200 in
    // the picture, enough to rule out a sliver or a few stray dots.
    int differing = 0;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            differing += near(pixelAt(image, x, y), clear) ? 0 : 1;
        }
    }
    EXPECT_GT(differing, 10000) << "the box covers a good part of the view";
    EXPECT_EQ(renderer.lastFrameStats().meshesDrawn, 1);
}

TEST_F(WindowRender, NestedTransformsLandWhereTheCameraProjectsThem) {
    // Body's uneven scale must apply after Arm's rotation. Hand's (0, 5, 0) shrinks to (0, 1, 0)
    // under Arm's scale, turns to (−0.5, 0.866, 0) and moves to z = 1; Body then doubles x to −1,
    // before its own rotation and position. Any other order puts the sphere elsewhere. Being
    // unlit, the sphere keeps its plain green wherever it is hit.
    Scene& scene = world.load(nlohmann::json::parse(R"({"settings": {"render": {"clearColor": [0, 0, 0]}},
      "objects": [
        {"name": "Main Camera", "tag": "MainCamera", "position": [0, 1, -8], "rotation": [5, 0, 0],
         "components": [{"type": "Camera", "fieldOfView": 50}]},
        {"name": "Body", "position": [1, 0, 0], "rotation": [0, 90, 0], "scale": [2, 1, 1], "children": [
          {"name": "Arm", "position": [0, 0, 1], "rotation": [0, 0, 30], "scale": [0.2, 0.2, 0.2], "children": [
            {"name": "Hand", "position": [0, 5, 0], "scale": [2, 2, 2],
             "components": [{"type": "MeshRenderer", "mesh": "sphere", "color": [0, 1, 0], "unlit": true}]}]}]}]})"));
    world.frame();
    const Vec3 hand = scene.find("Hand")->transform().position();
    // The expected spot comes from the camera's own projection and the picture from the renderer,
    // so the test fails if the two disagree.
    const Vec3 onScreen = Camera::main()->worldToScreenPoint(hand);
    const PngImage image = screenshot(scene);
    // Screen points count y from the bottom while the picture starts at the top row, hence the
    // flip.
    const Rgb seen =
        pixelAt(image, static_cast<int>(onScreen.x), image.height - 1 - static_cast<int>(onScreen.y));
    EXPECT_TRUE(near(seen, {0, 255, 0}, 8))
        << "at " << onScreen.x << ", " << onScreen.y << ": " << seen.r << " " << seen.g << " " << seen.b;
}

TEST_F(WindowRender, RenderTextureCameraFillsItsTexture) {
    Scene& scene = world.load(nlohmann::json::parse(R"({"objects": [
        {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -5], "rotation": [0, 180, 0],
         "components": [{"type": "Camera"}]},
        {"name": "Map Camera", "position": [0, 50, 0], "rotation": [90, 0, 0],
         "components": [{"type": "Camera", "orthographic": true, "orthographicSize": 20, "clearColor": [0, 0, 0]}]},
        {"name": "Ground", "scale": [30, 1, 30],
         "components": [{"type": "MeshRenderer", "mesh": "plane", "color": [0, 1, 0], "unlit": true}]}]})"));
    auto texture = std::make_shared<RenderTexture>(64, 32);
    // Has to be set before drawFrame, so that this camera draws into the texture instead of the
    // window.
    scene.find("Map Camera")->getComponent<Camera>()->setTargetTexture(texture);
    world.frame();
    renderer.drawFrame(scene);
    window.present();
    // GL never hands out 0 as a texture name, so a non-zero id shows that a texture object exists
    // by now.
    ASSERT_NE(texture->textureId(), 0u);
    // glGetTexImage writes the whole level without knowing the buffer's length, so this must hold
    // the full 64 × 32 × 4 = 8192 bytes.
    std::vector<std::uint8_t> pixels(64 * 32 * 4);
    glBindTexture(GL_TEXTURE_2D, texture->textureId());
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    glBindTexture(GL_TEXTURE_2D, 0);
    // Row 16, column 32 starts at byte (16 × 64 + 32) × 4 = 4224; adding 1 below picks the green
    // channel.
    const std::size_t centre = (16 * 64 + 32) * 4;
    EXPECT_EQ(pixels[centre + 1], 255) << "the ground seen from above";
    EXPECT_EQ(pixels[0 + 1], 0) << "the 30 m ground leaves the 53 × 40 m view's corner clear";
    EXPECT_EQ(renderer.lastFrameStats().cameras, 2);
}

// What a camera cannot show is left out before it costs vertices: particles outside the
// view and meshes smaller than a pixel.
TEST_F(WindowRender, LeavesOutWhatTheCameraCannotShow) {
    // The bursts differ in size, 20 ahead and 30 behind, so the count tells which one was drawn;
    // zero speed and emission keep them where they start. The far ball lies within the 5000 far
    // plane, so distance clipping cannot be what removes it: a ball 0.2 wide at 4000 is simply far
    // smaller than a pixel.
    Scene& scene = world.load(nlohmann::json::parse(R"({"objects": [
        {"name": "Main Camera", "tag": "MainCamera", "components": [{"type": "Camera", "farClipPlane": 5000}]},
        {"name": "Sparks ahead", "position": [0, 0, 10], "components": [{"type": "ParticleSystem",
         "burstCount": 20, "emissionRate": 0, "startSpeed": 0, "startSize": 0.2, "shape": "box"}]},
        {"name": "Sparks behind", "position": [0, 0, -10], "components": [{"type": "ParticleSystem",
         "burstCount": 30, "emissionRate": 0, "startSpeed": 0, "startSize": 0.2, "shape": "box"}]},
        {"name": "Near ball", "position": [2, 0, 10], "scale": [0.2, 0.2, 0.2],
         "components": [{"type": "MeshRenderer", "mesh": "sphere"}]},
        {"name": "Far ball", "position": [2, 0, 4000], "scale": [0.2, 0.2, 0.2],
         "components": [{"type": "MeshRenderer", "mesh": "sphere"}]}]})"));
    world.frame();
    // Proves that the hidden burst was emitted; without this, a system that never started would
    // look the same as one left out of the drawing.
    ASSERT_EQ(scene.find("Sparks behind")->getComponent<ParticleSystem>()->particleCount(), 30u);
    renderer.drawFrame(scene);
    window.present();
    EXPECT_EQ(renderer.lastFrameStats().particles, 20);
    EXPECT_EQ(renderer.lastFrameStats().meshesDrawn, 1);
    EXPECT_EQ(renderer.lastFrameStats().meshesCulled, 1);
}

// Holds a pointer to the caller's vector, which must outlive the pass. Several passes share one
// log, so the order of entries is the order of drawing; width and height keep the values of the
// latest draw.
struct RecordingPass final : RenderPass {
    std::vector<std::string>* log;
    std::string name;
    int width = 0, height = 0;
    RecordingPass(std::vector<std::string>& l, std::string n) : log(&l), name(std::move(n)) {}
    void draw(Scene&, int w, int h) override {
        log->push_back(name);
        width = w;
        height = h;
    }
};

TEST_F(WindowRender, PassesDrawAfterTheSceneInOrder) {
    Scene& scene = world.load(nlohmann::json::parse(kBoxScene));
    std::vector<std::string> calls;
    RecordingPass ui(calls, "ui"), overlay(calls, "overlay");
    renderer.addPass(ui);
    renderer.addPass(overlay);
    renderer.drawFrame(scene);
    // Removing between two frames makes the log show both states: "ui", "overlay" from the first
    // frame and "ui" alone from the second.
    renderer.removePass(overlay);
    renderer.drawFrame(scene);
    EXPECT_EQ(calls, (std::vector<std::string>{"ui", "overlay", "ui"}));
    EXPECT_EQ(ui.width, 640);
    EXPECT_EQ(ui.height, 480);
}

// Stands for the UI: one yellow pixel, which must land on the window's own pixel,
// unblurred, whatever size the 3D view was drawn at.
class DotPass final : public RenderPass {
public:
    static constexpr int kX = 101, kY = 77; // from the bottom left
    void draw(Scene&, int, int) override {
        // glClear obeys the scissor box, which makes it a way to paint one exact pixel without
        // shaders or blending. The test is switched off again at the end, or later clears would
        // touch this pixel alone.
        glEnable(GL_SCISSOR_TEST);
        glScissor(kX, kY, 1, 1);
        glClearColor(1, 1, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        glDisable(GL_SCISSOR_TEST);
    }
};

TEST_F(WindowRender, AScaledViewShowsTheDirectPictureUnderASharpUi) {
    Scene& scene = world.load(nlohmann::json::parse(kBoxScene));
    world.frame();
    DotPass dot;
    // Added before the direct picture is taken, so the dot appears in both pictures and adds
    // nothing to their difference.
    renderer.addPass(dot);
    const PngImage direct = screenshot(scene);
    EXPECT_FLOAT_EQ(renderer.lastFrameStats().renderScale, 1.0f);
    for (const float scale : {0.85f, 0.5f}) {
        // Takes effect at the next drawFrame. 0.85 asks for a 544 × 408 view and 0.5 for 320 ×
        // 240, while the saved picture must keep the window's 640 × 480.
        world.runtime.graphics().renderScale = scale;
        const PngImage scaled = screenshot(scene);
        EXPECT_NEAR(renderer.lastFrameStats().renderScale, scale, 0.01f);
        ASSERT_EQ(scaled.width, direct.width);
        ASSERT_EQ(scaled.height, direct.height);
        long long difference = 0;
        for (int y = 0; y < direct.height; ++y) {
            for (int x = 0; x < direct.width; ++x) {
                const Rgb a = pixelAt(direct, x, y);
                const Rgb b = pixelAt(scaled, x, y);
                difference += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
            }
        }
        // Only the box's edges soften; a missing, shifted or flipped view differs everywhere.
        const double perPixel = static_cast<double>(difference) / (direct.width * direct.height);
        // The sum runs over three channels, so 3.0 allows an average of one level per channel per
        // pixel.
        EXPECT_LT(perPixel, 3.0) << "at scale " << scale;
        // The dot is placed from the bottom and pixelAt reads from the top: 480 − 1 − 77 = 402.
        const int row = direct.height - 1 - DotPass::kY;
        EXPECT_TRUE(near(pixelAt(scaled, DotPass::kX, row), {255, 255, 0}, 0)) << "at scale " << scale;
        // A dot drawn into the smaller view and enlarged with it would spill yellow into this
        // neighbour.
        EXPECT_TRUE(near(pixelAt(scaled, DotPass::kX + 1, row), pixelAt(direct, DotPass::kX + 1, row), 8))
            << "the UI is not stretched with the view, at scale " << scale;
    }
    // The pass is a local and the renderer a fixture member that outlives it, so it is taken out
    // before it goes out of scope.
    renderer.removePass(dot);
}

TEST_F(WindowRender, PollEventsReportsInputAndQuit) {
    SDL_Event e{};
    e.type = SDL_FINGERDOWN;
    e.tfinger.touchId = 3;
    e.tfinger.fingerId = 42;
    // SDL gives finger positions as fractions of the window, so these must come back in pixels:
    // 0.25 × 640 = 160 and 0.5 × 480 = 240.
    e.tfinger.x = 0.25f;
    e.tfinger.y = 0.5f;
    SDL_PushEvent(&e);
    std::vector<InputEvent> seen;
    // The virtual display may add mouse motion as the window appears; only touches count here.
    EXPECT_TRUE(window.pollEvents([&](const InputEvent& in) {
        if (in.pointerId >= 0) {
            seen.push_back(in);
        }
    }));
    ASSERT_EQ(seen.size(), 1u);
    // The first finger down is reported as pointer 0, not under SDL's own finger id of 42.
    EXPECT_EQ(seen[0].pointerId, 0);
    EXPECT_FLOAT_EQ(seen[0].x, 160);
    EXPECT_FLOAT_EQ(seen[0].y, 240);

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    // The false result reports the quit to the loop that polls; quitRequested() must still say so
    // after the event has left the queue.
    EXPECT_FALSE(window.pollEvents([](const InputEvent&) {}));
    EXPECT_TRUE(window.quitRequested());
}

// Not a pass/fail check: prints what a frame costs on this machine's GL.
TEST(WindowRenderTiming, FrameTimes) {
    test::TestWorld world({registerRender});
    Window window(world.runtime.screen(), WindowOptions{1280, 720, "Turf", true, false});
    Renderer renderer;
    auto measure = [&](Scene& scene, const char* label) {
        // Three unmeasured frames come first, so that work done once on first use does not count
        // towards the average.
        for (int i = 0; i < 3; ++i) {
            world.frame();
            renderer.drawFrame(scene);
            window.present();
        }
        const int frames = 30;
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < frames; ++i) {
            world.frame();
            renderer.drawFrame(scene);
            window.present();
        }
        // GL calls may return before the work is done. Waiting here puts the queued drawing inside
        // the measured time; without it the clock could stop too early.
        glFinish();
        const double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() /
            frames;
        // These numbers describe the last frame alone, whereas the time is an average over all 30.
        const auto& s = renderer.lastFrameStats();
        std::printf(
            "[ timing   ] %s: %.2f ms per frame (%d meshes drawn, %d culled, %d draw calls, %d particles)\n",
            label, ms, s.meshesDrawn, s.meshesCulled, s.drawCalls, s.particles);
        RecordProperty(label, std::to_string(ms));
        return ms;
    };

    Scene& simple = world.load(nlohmann::json::parse(kBoxScene));
    measure(simple, "box scene 1280x720");

    nlohmann::json objects = nlohmann::json::array();
    objects.push_back(
        nlohmann::json::parse(R"({"name": "Main Camera", "tag": "MainCamera", "position": [0, 12, -30],
        "rotation": [20, 0, 0], "components": [{"type": "Camera", "farClipPlane": 300}]})"));
    objects.push_back(nlohmann::json::parse(
        R"({"name": "Sun", "rotation": [50, -30, 0], "components": [{"type": "Light"}]})"));
    objects.push_back(nlohmann::json::parse(R"({"name": "Ground", "scale": [200, 1, 200],
        "components": [{"type": "MeshRenderer", "mesh": "plane", "color": [0.3, 0.35, 0.3]}]})"));
    objects.push_back(nlohmann::json::parse(R"({"name": "Rain", "position": [0, 12, 0], "components": [
        {"type": "ParticleSystem", "emissionRate": 400, "startLifetime": 2, "startSpeed": 0, "gravityModifier": 1,
         "shape": "box", "shapeSize": [40, 0, 40], "startSize": 0.1, "renderMode": "stretched",
         "startColor": [0.7, 0.8, 1, 0.5]}]})"));
    const char* meshes[] = {"box", "sphere", "capsule", "cylinder"};
    int n = 0;
    // 50 columns by 60 rows give the 3000 objects, 2 units apart: x from −50 to 48, z from 0 to
    // 118. n runs on across columns, so names stay unique and the four shapes alternate from one
    // object to the next.
    for (int x = -25; x < 25; ++x) {
        for (int z = 0; z < 60; ++z, ++n) {
            // In these initializer lists nlohmann::json turns a list of string-keyed pairs into an
            // object; the extra pair of braces around the component makes "components" an array
            // holding one object. The colour shifts over 50 steps, red from 0.2 up to 0.69 and
            // blue from 0.8 down to 0.31.
            nlohmann::json o = {{"name", "Thing" + std::to_string(n)},
                                {"position", {x * 2.0, 0.5, z * 2.0}},
                                {"components",
                                 {{{"type", "MeshRenderer"},
                                   {"mesh", meshes[n % 4]},
                                   {"color", {0.2 + 0.01 * (n % 50), 0.5, 0.8 - 0.01 * (n % 50)}}}}}};
            objects.push_back(o);
        }
    }
    Scene& city = world.load(nlohmann::json{{"objects", objects}});
    const double ms = measure(city, "3000 primitives + rain 1280x720");
    // A loose lower bound, because objects outside the view or too small may be culled; it guards
    // against timing a nearly empty picture.
    EXPECT_GT(renderer.lastFrameStats().meshesDrawn, 1000);
    // 400 drops a second living 2 seconds level off near 800, but just 33 frames have run by now,
    // so far fewer are asked for.
    EXPECT_GT(renderer.lastFrameStats().particles, 100);
    // One second per frame is a limit that a slow software renderer can still meet; it catches a
    // breakdown, not a gradual slowdown.
    EXPECT_LT(ms, 1000.0) << "far too slow to play";
}

} // namespace
} // namespace turf

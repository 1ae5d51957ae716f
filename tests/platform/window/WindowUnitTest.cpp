// Window pieces that need no display: addresses, PNG files and input translation.
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/base/Log.h"
#include "platform/image/PngFile.h"
#include "platform/window/InputTranslator.h"
#include "platform/window/Window.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace turf {
namespace {

// Checks the web address filter, the PNG writer and reader, and the InputTranslator that turns an
// SDL_Event into an InputEvent or into nothing. The SDL events are built by hand with finger(),
// mouse() and key() and passed straight to translate(), so neither a window nor SDL's event queue
// is involved. A translator remembers its sizes and the fingers that are down between calls, so
// each test makes its own, and the order of the calls within a test matters.
TEST(WindowUrl, OnlyWebAddressesAreOpened) {
    // The scheme matches in either case but needs something after it, and a space or line break in
    // the path is enough to refuse the address.
    const std::pair<const char*, bool> cases[] = {
        {"https://example.org/page?x=1", true},
        {"http://example.org", true},
        {"HTTPS://EXAMPLE.ORG", true},
        {"https://", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"ftp://example.org", false},
        {"example.org", false},
        {"https://example.org/a b", false},
        {"https://example.org/\n--flag", false},
        {"", false},
    };
    for (const auto& [url, web] : cases) {
        EXPECT_EQ(Window::isWebUrl(url), web) << url;
    }

    // The capture has to exist before openUrl() runs, or the warning would be missed.
    test::LogCapture log;
    EXPECT_FALSE(Window::openUrl("file:///etc/passwd"));
    const auto warnings = log.at(log::Level::Warning);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("file:///etc/passwd"), std::string::npos);
}

TEST(PngFile, BottomUpRowsAreWrittenTopDown) {
    const test::TempDir dir;
    const auto path = dir.path() / "roundtrip.png";
    // Two rows as OpenGL reads them: the bottom row (red, green) first, then the top (blue, white).
    const std::vector<std::uint8_t> pixels = {255, 0, 0, 0, 255, 0, 0, 0, 255, 255, 255, 255};
    std::string error;
    // The arguments after the path are width, height and bytes per pixel; the `true` says that the
    // rows start at the bottom.
    ASSERT_TRUE(writePng(path.string(), 2, 2, 3, pixels.data(), true, &error)) << error;
    PngImage image;
    ASSERT_TRUE(readPng(path.string(), image, &error)) << error;
    ASSERT_EQ(image.width, 2);
    ASSERT_EQ(image.height, 2);
    // Blue and white, the top row, now come first, and each pixel has gained an alpha of 255.
    const std::vector<std::uint8_t> topDownRgba = {0,   0, 255, 255, 255, 255, 255, 255,
                                                   255, 0, 0,   255, 0,   255, 0,   255};
    EXPECT_EQ(image.data, topDownRgba);

    // A missing directory makes the write fail, which must give false and a message in `error`.
    EXPECT_FALSE(writePng("/nonexistent-dir/x.png", 2, 2, 3, pixels.data(), true, &error));
    EXPECT_FALSE(error.empty());
}

// x and y are fractions of the window, as SDL reports touches. The touch id of 1 stands for a real
// touch device, unlike SDL_MOUSE_TOUCHID.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = 1;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

// SDL_Event is a union in which motion and button events are laid out differently, so the type
// decides which member is filled. Button events use the left button unless the test overwrites it.
SDL_Event mouse(Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.which = which;
        e.motion.x = x;
        e.motion.y = y;
    } else {
        e.button.which = which;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
    }
    return e;
}

// A nonzero repeat marks a key press that the keyboard repeats while the key is held.
SDL_Event key(Uint32 type, SDL_Keycode sym, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = sym;
    e.key.repeat = repeat;
    return e;
}

TEST(InputTranslator, FingersGetTheLowestFreePointerIdInPixels) {
    window::InputTranslator t;
    t.setSizes(1280, 720, 1280, 720);
    auto a = t.translate(finger(SDL_FINGERDOWN, 501, 0.5f, 0.25f));
    auto b = t.translate(finger(SDL_FINGERDOWN, 777, 0.1f, 0.9f));
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->kind, InputEvent::Kind::PointerDown);
    EXPECT_EQ(a->pointerId, 0);
    // 0.5 × 1280 = 640 and 0.25 × 720 = 180.
    EXPECT_FLOAT_EQ(a->x, 640);
    EXPECT_FLOAT_EQ(a->y, 180);
    EXPECT_EQ(b->pointerId, 1);

    auto moved = t.translate(finger(SDL_FINGERMOTION, 777, 0.2f, 0.9f));
    ASSERT_TRUE(moved);
    EXPECT_EQ(moved->kind, InputEvent::Kind::PointerMove);
    EXPECT_EQ(moved->pointerId, 1);

    auto lifted = t.translate(finger(SDL_FINGERUP, 501, 0.5f, 0.25f));
    ASSERT_TRUE(lifted);
    EXPECT_EQ(lifted->kind, InputEvent::Kind::PointerUp);
    EXPECT_EQ(lifted->pointerId, 0);
    // Finger 777 still holds id 1, so the freed 0 is the lowest available.
    auto again = t.translate(finger(SDL_FINGERDOWN, 900, 0, 0));
    ASSERT_TRUE(again);
    EXPECT_EQ(again->pointerId, 0) << "a lifted finger's id is reused";
    EXPECT_EQ(t.fingersDown(), 2u);

    EXPECT_FALSE(t.translate(finger(SDL_FINGERMOTION, 12345, 0, 0))) << "unknown finger";
    SDL_Event fromMouse = finger(SDL_FINGERDOWN, 1, 0, 0);
    // SDL can make up touches from mouse input. Since the mouse reports the same action itself,
    // accepting both would count it twice.
    fromMouse.tfinger.touchId = SDL_MOUSE_TOUCHID;
    EXPECT_FALSE(t.translate(fromMouse));
}

TEST(InputTranslator, MouseIsPointerMinusOneScaledToPixels) {
    window::InputTranslator t;
    t.setSizes(640, 360, 1280, 720); // a high-density display: 2 pixels per window unit
    auto down = t.translate(mouse(SDL_MOUSEBUTTONDOWN, 100, 50));
    ASSERT_TRUE(down);
    EXPECT_EQ(down->kind, InputEvent::Kind::PointerDown);
    EXPECT_EQ(down->pointerId, -1);
    // 100 × 1280 / 640 = 200 and 50 × 720 / 360 = 100. The id of -1 keeps the mouse apart from
    // fingers, which count from 0.
    EXPECT_FLOAT_EQ(down->x, 200);
    EXPECT_FLOAT_EQ(down->y, 100);
    auto move = t.translate(mouse(SDL_MOUSEMOTION, 10, 20));
    ASSERT_TRUE(move);
    EXPECT_EQ(move->kind, InputEvent::Kind::PointerMove);
    EXPECT_TRUE(t.translate(mouse(SDL_MOUSEBUTTONUP, 100, 50)));

    // The reverse case: the finger event already reports this touch, so the mouse copy is dropped
    // for presses and motion alike.
    EXPECT_FALSE(t.translate(mouse(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_TOUCH_MOUSEID))) << "made up from a touch";
    EXPECT_FALSE(t.translate(mouse(SDL_MOUSEMOTION, 1, 1, SDL_TOUCH_MOUSEID)));
    SDL_Event right = mouse(SDL_MOUSEBUTTONDOWN, 1, 1);
    right.button.button = SDL_BUTTON_RIGHT;
    auto look = t.translate(right);
    ASSERT_TRUE(look) << "the right button is held as a key, for looking";
    EXPECT_EQ(look->kind, InputEvent::Kind::KeyDown);
    EXPECT_EQ(look->key, "Mouse Right");
    SDL_Event middle = mouse(SDL_MOUSEBUTTONDOWN, 1, 1);
    middle.button.button = SDL_BUTTON_MIDDLE;
    // The middle button has no meaning here and gives no event.
    EXPECT_FALSE(t.translate(middle));
}

TEST(InputTranslator, KeysUseSdlNamesWithoutRepeats) {
    window::InputTranslator t;
    const std::pair<SDL_Keycode, const char*> cases[] = {
        {SDLK_w, "W"}, {SDLK_SPACE, "Space"}, {SDLK_LSHIFT, "Left Shift"}, {SDLK_LEFT, "Left"}};
    for (const auto& [sym, name] : cases) {
        auto down = t.translate(key(SDL_KEYDOWN, sym));
        auto up = t.translate(key(SDL_KEYUP, sym));
        ASSERT_TRUE(down && up) << name;
        EXPECT_EQ(down->kind, InputEvent::Kind::KeyDown);
        EXPECT_EQ(up->kind, InputEvent::Kind::KeyUp);
        EXPECT_EQ(down->key, name);
    }
    // Dropping repeats means that a held key gives a single KeyDown.
    EXPECT_FALSE(t.translate(key(SDL_KEYDOWN, SDLK_w, 1)));
}

} // namespace
} // namespace turf

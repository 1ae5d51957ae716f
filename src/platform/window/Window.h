#pragma once
// The game's window: an SDL2 window with an OpenGL 3.3 core context, its input turned
// into InputEvents, and the screen size kept in step with the window's.
//
// Each frame: pollEvents (input, quit, resize), the frame's work, Renderer::drawFrame,
// then present(). A screenshot reads the back buffer, so take it after drawing and
// before present() (or ask for one with saveScreenshotOnPresent).

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/input/InputEvent.h"

namespace turf {

class Screen;

struct WindowOptions {
    int width = 1280;
    int height = 720;
    std::string title = "Turf";
    bool resizable = true;
    bool vsync = true;
};

class Window {
public:
    // Opens the window and makes its context current; sets the screen's size and lets
    // the screen's never-sleep setting switch the screensaver. Throws StartupError when
    // there is no display to show it on, std::runtime_error when SDL or the OpenGL
    // context cannot be set up.
    explicit Window(Screen& screen, WindowOptions options = {});
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Hands the pending input to `onInput` in order: touches (pointer ids 0, 1, ... by
    // finger, reused once lifted), the mouse's left button and motion (pointer id −1),
    // its right button (held as the key "Mouse Right", which holds the pointer still
    // while only its motion counts, for looking), keys (SDL key names, no auto-repeat)
    // and gamepad buttons and axes (Gamepad.h), in pixels from the top left. Pads are
    // opened as they are plugged in; unplugging one releases what it held. Keeps the
    // screen size in step with the window. Returns false once quitting was asked for.
    bool pollEvents(const std::function<void(const InputEvent&)>& onInput);
    bool quitRequested() const { return quit_; }
    void requestQuit() { quit_ = true; }
    // Called with false when the window loses the keyboard focus, true when it gets it back.
    void setFocusHandler(std::function<void(bool focused)> handler) { onFocus_ = std::move(handler); }

    // Whether the driver took the request for vertical sync (a virtual display may take
    // it and still never wait).
    bool vsync() const { return vsync_; }
    // Refresh rate of the display the window is on, in Hz; 0 when unknown.
    int refreshRate() const;

    // Size of the drawable area in pixels.
    int width() const { return width_; }
    int height() const { return height_; }

    // Full screen on the desktop's own resolution, or back to the window.
    bool fullscreen() const;
    void setFullscreen(bool fullscreen);
    // Rumbles every pad plugged in (0–1, seconds); pads without motors ignore it.
    void rumble(float strength, float seconds);

    // Shows the frame drawn since the last present.
    void present();
    // Writes the frame drawn so far (the back buffer) as a PNG. False, with a warning
    // logged, when the file cannot be written.
    bool saveScreenshot(const std::string& path);
    // Writes the next presented frame, just before it is shown.
    void saveScreenshotOnPresent(const std::string& path) { pendingScreenshot_ = path; }

    // Opens an http:// or https:// address in the user's browser; anything else is
    // refused with a warning. Never goes through a shell.
    static bool openUrl(const std::string& url);
    // http:// or https:// followed by a host, with no spaces or control characters.
    static bool isWebUrl(std::string_view url);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    Screen* screen_;
    std::function<void(bool)> onFocus_;
    std::string pendingScreenshot_;
    int width_ = 0;
    int height_ = 0;
    bool quit_ = false;
    bool vsync_ = false;
};

} // namespace turf

/*
 * Owns the SDL window, its OpenGL context and the open gamepads, and links them to the game. The
 * constructor starts SDL, creates the window and then the context, and hands the first size to the
 * input translator and the screen; the destructor undoes this. Each frame pollEvents() drains
 * SDL's queue, handling quit, resize, focus and pad changes itself and passing the rest through
 * the translator. After drawing, present() writes a screenshot if one is pending and swaps the
 * buffers.
 */
#include "platform/window/Window.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <map>
#include <stdexcept>
#include <vector>

#include <SDL.h>
#include <epoxy/gl.h>

#include "platform/base/Log.h"
#include "platform/base/QuietStderr.h"
#include "platform/base/StartupError.h"
#include "platform/base/WebAddress.h"
#include "platform/image/PngFile.h"
#include "platform/scene/Screen.h"
#include "platform/window/InputTranslator.h"

namespace turf {

// Keeps the SDL types out of the header, so code that includes it does not need SDL.
struct Window::Impl {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    window::InputTranslator input;
    // The pads plugged in, by joystick instance id; the game hears them all as one.
    std::map<SDL_JoystickID, SDL_GameController*> pads;

    // Takes a device index, which is only a position in SDL's current list, and files the pad
    // under its instance id, which stays the same while it is connected.
    void openPad(int deviceIndex) {
        if (SDL_GameController* pad = SDL_GameControllerOpen(deviceIndex)) {
            const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
            if (!pads.emplace(id, pad).second) {
                // SDL counts opens of the same pad, so this close only gives back the second open;
                // the one held in `pads` stays valid.
                SDL_GameControllerClose(pad); // already open: SDL reports pads present at start twice
                return;
            }
            const char* name = SDL_GameControllerName(pad);
            log::info(std::string("window: gamepad connected: ") + (name != nullptr ? name : "unnamed"));
        }
    }
    // True when it was one of ours.
    bool closePad(SDL_JoystickID id) {
        const auto it = pads.find(id);
        if (it == pads.end()) {
            return false;
        }
        SDL_GameControllerClose(it->second);
        pads.erase(it);
        log::info("window: gamepad disconnected");
        return true;
    }
};

namespace {

// SDL keeps only its latest error message, and it is read here, when the exception is built.
[[noreturn]] void fail(const std::string& what) {
    throw std::runtime_error(what + ": " + SDL_GetError());
}

// A variable set to an empty string counts as unset.
bool hasEnv(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && value[0] != '\0';
}

// Without a display SDL falls back to drawing off screen: the game would run with
// nobody able to see it. A driver asked for by name (SDL_VIDEODRIVER) is left to SDL.
void requireDisplay() {
    if (!hasEnv("SDL_VIDEODRIVER") && !hasEnv("DISPLAY") && !hasEnv("WAYLAND_DISPLAY")) {
        throw StartupError("no display found: a window needs an X11 or Wayland display (DISPLAY or "
                           "WAYLAND_DISPLAY is unset); to play without one, run with --headless --frames N");
    }
}

void startVideo() {
    // The display libraries print their own lines while SDL probes for one that works
    // (a Wayland probe without XDG_RUNTIME_DIR, say); the outcome is reported below.
    const QuietStderr quiet;
    // Video and events are required, so failure throws; gamepads are started by a separate call so
    // that their failure cannot take video down with it.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        fail("cannot start SDL video");
    }
    // Without pads the game still plays; plugging one in later is heard as it happens.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        log::warning(std::string("window: gamepads are not available: ") + SDL_GetError());
    }
}

// Catches what requireDisplay() cannot: DISPLAY is set but nothing answers there, and SDL has
// settled on a driver that shows nothing. A driver chosen through SDL_VIDEODRIVER brings no
// warning.
void warnIfInvisible() {
    const char* driver = SDL_GetCurrentVideoDriver();
    const std::string name = driver != nullptr ? driver : "";
    if (!hasEnv("SDL_VIDEODRIVER") && (name == "offscreen" || name == "dummy")) {
        const char* display = std::getenv("DISPLAY");
        log::warning(std::string("window: the display ") + (display != nullptr ? display : "") +
                     " could not be opened; drawing off screen, so nothing will be seen");
    }
}

} // namespace

Window::Window(Screen& screen, WindowOptions options) : impl_(std::make_unique<Impl>()), screen_(&screen) {
    requireDisplay();
    startVideo();
    warnIfInvisible();
    // Touches and the mouse are reported separately; neither should pose as the other.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // SDL reads these attributes when the window and context are created, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);

    // High-density drawing lets the drawable have more pixels than the window has screen units,
    // which is why both sizes are queried below.
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.resizable) {
        flags |= SDL_WINDOW_RESIZABLE;
    }
    impl_->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                     options.width, options.height, flags);
    if (impl_->window == nullptr) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        fail("cannot open the window");
    }
    impl_->context = SDL_GL_CreateContext(impl_->window);
    if (impl_->context == nullptr) {
        // A constructor that throws does not get its destructor run, so the window opened above
        // has to be destroyed here.
        SDL_DestroyWindow(impl_->window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        fail("cannot create an OpenGL 3.3 core context");
    }
    // The swap interval and the glGetString calls below act on the current context, so this comes
    // first.
    SDL_GL_MakeCurrent(impl_->window, impl_->context);
    // True only when vertical sync was asked for and SDL accepted it; when it was not asked for,
    // the call is skipped.
    vsync_ = options.vsync && SDL_GL_SetSwapInterval(1) == 0;
    if (!options.vsync) {
        // Set explicitly, because a driver may start with vertical sync on.
        SDL_GL_SetSwapInterval(0);
    } else if (!vsync_) {
        log::info("window: vertical sync is not available");
    }
    log::info(std::string("window: OpenGL ") + reinterpret_cast<const char*>(glGetString(GL_VERSION)) +
              " on " + reinterpret_cast<const char*>(glGetString(GL_RENDERER)));

    // The handler captures nothing from this window. It covers later changes of the setting; the
    // present value is applied right after.
    screen_->setNeverSleepHandler([](bool neverSleep) {
        if (neverSleep) {
            SDL_DisableScreenSaver();
        } else {
            SDL_EnableScreenSaver();
        }
    });
    if (screen_->neverSleep()) {
        SDL_DisableScreenSaver();
    } else {
        SDL_EnableScreenSaver();
    }

    // The size granted may differ from the one asked for, so it is read back instead of taken from
    // the options.
    int windowWidth = 0, windowHeight = 0;
    SDL_GetWindowSize(impl_->window, &windowWidth, &windowHeight);
    SDL_GL_GetDrawableSize(impl_->window, &width_, &height_);
    impl_->input.setSizes(windowWidth, windowHeight, width_, height_);
    screen_->setSize(width_, height_);
}

// Tears down from the inside out: pads before the gamepad subsystem, the context before its
// window, video last. The screen is still used here, so it must outlive the window.
Window::~Window() {
    for (const auto& [id, pad] : impl_->pads) {
        SDL_GameControllerClose(pad);
    }
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    // The screen may live on; without this it could call into SDL after video has been shut down.
    screen_->setNeverSleepHandler({});
    SDL_GL_DeleteContext(impl_->context);
    SDL_DestroyWindow(impl_->window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

// Empties the whole queue even after a quit event, so input queued behind it is still delivered.
// With an empty `onInput` the events are still consumed and the window's own state is kept up.
bool Window::pollEvents(const std::function<void(const InputEvent&)>& onInput) {
    SDL_Event e;
    while (SDL_PollEvent(&e) != 0) {
        if (e.type == SDL_QUIT) {
            quit_ = true;
            continue;
        }
        if (e.type == SDL_WINDOWEVENT) {
            switch (e.window.event) {
            // Sent for size changes by the user and by the program alike. The translator is
            // updated on the spot, so mouse and touch events later in the queue use the new scale.
            case SDL_WINDOWEVENT_SIZE_CHANGED: {
                int windowWidth = 0, windowHeight = 0;
                SDL_GetWindowSize(impl_->window, &windowWidth, &windowHeight);
                SDL_GL_GetDrawableSize(impl_->window, &width_, &height_);
                impl_->input.setSizes(windowWidth, windowHeight, width_, height_);
                screen_->setSize(width_, height_);
                break;
            }
            case SDL_WINDOWEVENT_FOCUS_GAINED:
            case SDL_WINDOWEVENT_FOCUS_LOST:
                if (onFocus_) {
                    onFocus_(e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED);
                }
                break;
            default:
                break;
            }
            continue;
        }
        // `which` is a device index in this event but an instance id in the removal event below,
        // matching what openPad() and closePad() take.
        if (e.type == SDL_CONTROLLERDEVICEADDED) {
            impl_->openPad(e.cdevice.which);
            continue;
        }
        if (e.type == SDL_CONTROLLERDEVICEREMOVED) {
            // closePad() stands first so that the pad is closed even when there is no `onInput`; a
            // pad that was never opened sends no loss.
            if (impl_->closePad(e.cdevice.which) && onInput) {
                InputEvent lost;
                lost.kind = InputEvent::Kind::GamepadLost;
                onInput(lost);
            }
            continue;
        }
        // Translated even when nobody listens, so that the finger table and the relative mouse
        // mode stay right.
        auto input = impl_->input.translate(e);
        if (input && input->key == window::kRightButton) {
            // Looking with the mouse: the pointer stays put and only its motion counts.
            SDL_SetRelativeMouseMode(input->kind == InputEvent::Kind::KeyDown ? SDL_TRUE : SDL_FALSE);
        }
        if (input && onInput) {
            onInput(*input);
        }
    }
    return !quit_;
}

// Gives 0 when the display or its mode cannot be read; SDL also reports 0 for a mode with no
// stated rate.
int Window::refreshRate() const {
    SDL_DisplayMode mode;
    const int display = SDL_GetWindowDisplayIndex(impl_->window);
    if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0) {
        return 0;
    }
    return mode.refresh_rate;
}

bool Window::fullscreen() const {
    // The desktop flag contains SDL's plain full-screen bit, so this is true for either kind of
    // full screen.
    return (SDL_GetWindowFlags(impl_->window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

void Window::setFullscreen(bool fullscreen) {
    // Nothing is stored here: the state is read from SDL each time, so a failed switch leaves
    // fullscreen() telling the truth.
    if (fullscreen == this->fullscreen()) {
        return;
    }
    // The desktop's own mode: no mode switch, and the size change arrives as a resize.
    if (SDL_SetWindowFullscreen(impl_->window, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        log::warning(std::string("window: cannot switch full screen: ") + SDL_GetError());
    }
}

void Window::rumble(float strength, float seconds) {
    // Strength maps to SDL's 16-bit range, so 0.5 becomes 32767, and goes to both motors alike.
    // Time is capped at 5 seconds: asking for 10 gives 5000 ms.
    const auto level = static_cast<Uint16>(std::clamp(strength, 0.0f, 1.0f) * 65535.0f);
    const auto ms = static_cast<Uint32>(std::clamp(seconds, 0.0f, 5.0f) * 1000.0f);
    for (const auto& [id, pad] : impl_->pads) {
        SDL_GameControllerRumble(pad, level, level, ms); // a pad that cannot rumble just says no
    }
}

void Window::present() {
    if (!pendingScreenshot_.empty()) {
        // The path is moved out and the member cleared, as a moved-from string need not be empty;
        // the request thus serves one frame, even if writing fails.
        const std::string path = std::move(pendingScreenshot_);
        pendingScreenshot_.clear();
        saveScreenshot(path);
    }
    // Must follow the screenshot, since the back buffer's contents are undefined after a swap.
    SDL_GL_SwapWindow(impl_->window);
}

bool Window::saveScreenshot(const std::string& path) {
    // Three bytes per pixel, 2,764,800 for 1280 by 720. Widening before multiplying keeps large
    // sizes from overflowing int.
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) *
                                     3);
    // Reads from the window's own back buffer, whatever framebuffer the drawing left bound. This
    // binding and the pack alignment stay changed afterwards.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glReadBuffer(GL_BACK);
    // Rows are packed tightly. With OpenGL's default alignment of 4, a width of 1279 would pad
    // each 3837-byte row to 3840 and overrun the buffer.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width_, height_, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
    std::string error;
    // The rows in `pixels` run from the bottom up, as glReadPixels delivers them, while a PNG
    // begins with its top row.
    if (!writePng(path, width_, height_, 3, pixels.data(), true, &error)) {
        log::warning("screenshot: cannot write " + path + ": " + error);
        return false;
    }
    return true;
}

bool Window::isWebUrl(std::string_view url) {
    return isWebAddress(url);
}

bool Window::openUrl(const std::string& url) {
    // Checked before SDL sees the address, because SDL_OpenURL also takes other schemes, such as
    // local files.
    if (!isWebUrl(url)) {
        log::warning("openUrl: refused '" + url + "': only http:// and https:// addresses are opened");
        return false;
    }
    if (SDL_OpenURL(url.c_str()) != 0) {
        log::warning("openUrl: cannot open '" + url + "': " + SDL_GetError());
        return false;
    }
    // Means that SDL accepted the request, not that a page was loaded.
    return true;
}

} // namespace turf

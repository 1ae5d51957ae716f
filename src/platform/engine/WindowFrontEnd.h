#pragma once
// The window side of a run: the SDL window, the 3D renderer, the UI pass and the
// engine's notices over everything. Exists only in window mode; headless runs never
// create one.

#include <memory>
#include <string>

#include "platform/render/Renderer.h"

namespace turf {

class Input;
class Runtime;
class Scene;
struct EngineOptions;

class WindowFrontEnd {
public:
    WindowFrontEnd(Runtime& runtime, Input& input, const EngineOptions& options);
    ~WindowFrontEnd();
    // Feeds window events to the input; sets `quit` when the window is closed.
    void pollEvents(bool& quit);
    void draw(Scene& scene);
    // Wall-clock seconds of the whole last frame (the automatic render scale follows it).
    void frameTimed(double seconds);
    // See Window::vsync and Window::refreshRate.
    bool vsync() const;
    int refreshRate() const;
    bool fullscreen() const;
    void setFullscreen(bool fullscreen);

    // Saves the next drawn frame (after drawing, before it is presented).
    void screenshotNextFrame(const std::string& path);
    // Shows a message of the engine over the game for a while (NoticeOverlay).
    void showNotice(const std::string& text);
    // What the last drawn frame cost the renderer (draw calls, meshes drawn).
    const Renderer::Stats& renderStats() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    Input* input_ = nullptr;
    std::string pendingShot_;
};

} // namespace turf

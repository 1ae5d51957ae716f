#include "platform/engine/WindowFrontEnd.h"

#include "platform/engine/EngineOptions.h"
#include "platform/input/Input.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/UiRenderer.h"
#include "platform/window/Window.h"

namespace turf {

struct WindowFrontEnd::Impl {
    Impl(Runtime& runtime, const EngineOptions& options) : window(runtime.screen(), windowOptions(options)) {
        renderer.addPass(ui);
    }
    static WindowOptions windowOptions(const EngineOptions& options) {
        WindowOptions w;
        w.width = options.screenWidth;
        w.height = options.screenHeight;
        // A benchmark or screenshot run should not wait for the display's refresh.
        w.vsync = options.frames < 0;
        return w;
    }
    // Declared in this order so that the renderer and UI pass go before the GL context.
    Window window;
    UiRenderer ui;
    Renderer renderer;
};

WindowFrontEnd::WindowFrontEnd(Runtime& runtime, Input& input, const EngineOptions& options)
    : impl_(std::make_unique<Impl>(runtime, options)) {
    (void)input;
    impl_->window.setFocusHandler([&runtime](bool focused) {
        if (SceneManager* manager = runtime.sceneManager()) {
            if (Scene* scene = manager->activeScene()) {
                scene->broadcastApplicationPause(!focused);
            }
        }
    });
    input_ = &input;
}

WindowFrontEnd::~WindowFrontEnd() = default;

void WindowFrontEnd::pollEvents(bool& quit) {
    if (!impl_->window.pollEvents([this](const InputEvent& e) { input_->push(e); })) {
        quit = true;
    }
}

void WindowFrontEnd::draw(Scene& scene) {
    impl_->renderer.drawFrame(scene);
    if (!pendingShot_.empty()) {
        impl_->window.saveScreenshot(pendingShot_);
        pendingShot_.clear();
    }
    impl_->window.present();
}

void WindowFrontEnd::screenshotNextFrame(const std::string& path) {
    pendingShot_ = path;
}

} // namespace turf

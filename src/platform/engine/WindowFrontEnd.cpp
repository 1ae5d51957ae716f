/*
 * Joins the window, the renderer, the UI and the on-screen notices into one front end for a run
 * with a display. Window events are pushed into the Input given at construction, and draw() goes
 * the other way: it passes rumble to the window, renders the scene, takes a requested screenshot
 * and presents. The Runtime and Input are kept by reference or pointer and must outlive this
 * object.
 */
#include "platform/engine/WindowFrontEnd.h"

#include "platform/engine/EngineOptions.h"
#include "platform/input/Input.h"
#include "platform/render/RenderPass.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/NoticeOverlay.h"
#include "platform/ui/UiRenderer.h"
#include "platform/window/Window.h"

namespace turf {

namespace {

// Draws the notices with the UI renderer after the scene's own UI.
class NoticePass final : public RenderPass {
public:
    NoticePass(NoticeOverlay& notices, UiRenderer& ui) : notices_(&notices), ui_(&ui) {}
    void draw(Scene&, int screenWidth, int screenHeight) override {
        notices_->update();
        // update() comes first, since it may change how many notices are shown. They live in a
        // scene of their own, so the scene passed in is not used.
        if (notices_->shownCount() > 0) {
            ui_->draw(notices_->scene(), screenWidth, screenHeight);
        }
    }

private:
    NoticeOverlay* notices_;
    UiRenderer* ui_;
};

} // namespace

struct WindowFrontEnd::Impl {
    Impl(Runtime& runtime, const EngineOptions& options)
        : window(runtime.screen(), windowOptions(options)), notices(runtime), noticePass(notices, ui) {
        // The order of adding puts the notices after the scene's UI, and so on top of it.
        renderer.addPass(ui);
        renderer.addPass(noticePass);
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
    NoticeOverlay notices;
    NoticePass noticePass;
    Renderer renderer;
};

WindowFrontEnd::WindowFrontEnd(Runtime& runtime, Input& input, const EngineOptions& options)
    : impl_(std::make_unique<Impl>(runtime, options)) {
    (void)input;
    impl_->window.setFocusHandler([&runtime](bool focused) {
        // The active scene is looked up at each focus change, because it can change or be absent
        // during the run.
        if (SceneManager* manager = runtime.sceneManager()) {
            if (Scene* scene = manager->activeScene()) {
                scene->broadcastApplicationPause(!focused);
            }
        }
    });
    input_ = &input;
}

// Defined here because std::unique_ptr needs the complete Impl to delete it.
WindowFrontEnd::~WindowFrontEnd() = default;

void WindowFrontEnd::pollEvents(bool& quit) {
    if (!impl_->window.pollEvents([this](const InputEvent& e) { input_->push(e); })) {
        // `quit` is only ever set, so a request made elsewhere is kept.
        quit = true;
    }
}

bool WindowFrontEnd::fullscreen() const {
    return impl_->window.fullscreen();
}

void WindowFrontEnd::setFullscreen(bool fullscreen) {
    impl_->window.setFullscreen(fullscreen);
}

void WindowFrontEnd::draw(Scene& scene) {
    if (const Input::Rumble r = input_->takeRumble(); r.seconds > 0) {
        impl_->window.rumble(r.strength, r.seconds);
    }
    impl_->renderer.drawFrame(scene);
    // The picture must be saved before present(), as the back buffer's content is undefined after
    // a swap. Clearing the path limits each request to one frame.
    if (!pendingShot_.empty()) {
        impl_->window.saveScreenshot(pendingShot_);
        pendingShot_.clear();
    }
    impl_->window.present();
}

void WindowFrontEnd::frameTimed(double seconds) {
    impl_->renderer.noteFrameTime(seconds);
}

bool WindowFrontEnd::vsync() const {
    return impl_->window.vsync();
}

int WindowFrontEnd::refreshRate() const {
    return impl_->window.refreshRate();
}

void WindowFrontEnd::screenshotNextFrame(const std::string& path) {
    // A second request before the next draw replaces the first.
    pendingShot_ = path;
}

void WindowFrontEnd::showNotice(const std::string& text) {
    impl_->notices.show(text);
}

const Renderer::Stats& WindowFrontEnd::renderStats() const {
    return impl_->renderer.lastFrameStats();
}

} // namespace turf

#pragma once
// The running game: the save directory, the store, analytics and advertisements, the
// registry of every module, the input, sound and (in window mode) the window, and the active scene. It
// runs the frame loop and loads scenes by name when asked.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/di/Registration.h"
#include "platform/engine/BackgroundWork.h"
#include "platform/engine/EngineOptions.h"
#include "platform/engine/FramePacer.h"
#include "platform/engine/FrameRunner.h"
#include "platform/engine/FrameTimes.h"
#include "platform/render/Renderer.h"
#include "platform/scene/SceneManager.h"

namespace turf {

class AnalyticsService;
class AssetLibrary;
class AudioSystem;
class EngineSettings;
class ComponentRegistry;
class Input;
class KeyValueStore;
class LinkOpener;
class LocalAdNetwork;
class LocalReviewService;
class Runtime;
class SaveLock;
class Scene;
class SceneSetup;
class ScriptedInput;
class StoreView;
class TemplateLibrary;
class WindowFrontEnd;

class Engine final : public SceneManager {
public:
    using ModuleRegistration = std::function<void(Registration&)>;
    // A per-frame hook of the executable (the autopilot), run before each frame.
    using FrameHook = std::function<void(Engine&)>;

    // Throws StartupError when the save folder or the store cannot be used (another copy
    // of the game holds them, for example), std::runtime_error when the window cannot be
    // set up. A damaged store is mended and a store that cannot be written is played on;
    // both are told to the player (notify).
    Engine(EngineOptions options, const ModuleRegistration& registerGame);
    ~Engine() override;

    // Loads the first scene and runs frames until quit or the frame limit. Returns the
    // process exit code; a scene file fault is reported and gives 2.
    int run();
    void setFrameHook(FrameHook hook) { frameHook_ = std::move(hook); }

    // SceneManager.
    void loadScene(const std::string& nameOrPath) override;
    void loadScene(int buildIndex) override;
    void reloadActiveScene() override;
    Scene* activeScene() override { return scene_.get(); }
    std::string activeSceneName() const override;
    int activeSceneBuildIndex() const override;
    bool isBuildScene(const std::string& name) const override;
    void quit() override { quitRequested_ = true; }

    const EngineOptions& options() const { return options_; }
    Runtime& runtime() { return *runtime_; }
    // What the game reads and writes: the save file through its in-memory view.
    StoreView& store() { return *storeView_; }
    Input& input() { return *input_; }
    ScriptedInput& scriptedInput() { return *scripted_; }
    long long frameCount() const { return frames_; }
    // Scenes loaded so far, reloads included; a change tells that a new scene is active.
    long long scenesLoaded() const { return scenesLoaded_; }
    // Wall-clock time spent in the frames so far (for benchmarks).
    const FrameTimes& frameTimes() const { return frameTimes_; }
    // Tells the player something about the game itself (not the scene), such as a save
    // that was mended: on screen over the game in a window, in the log always.
    void notify(const std::string& text);
    // The renderer's figures for the last drawn frame; null headless.
    const Renderer::Stats* renderStats() const;

    // Scenes reachable by build index, in order, as the game registered them.
    const std::vector<std::string>& buildScenes() const { return buildScenes_; }
    // The review service, for the autopilot that answers its dialog.
    LocalReviewService& reviewService() { return *reviews_; }

private:
    void setUpAds();
    void setUpOutreach();
    std::string scenePath(const std::string& nameOrPath) const;
    void switchToPendingScene();
    void frame(float dt);
    void decodePicturesAhead();
    void decodeSoundsAhead();

    void openSaves();

    EngineOptions options_;
    std::vector<std::string> notices_; // told before the window existed
    std::unique_ptr<SaveLock> saveLock_;
    std::unique_ptr<KeyValueStore> store_;
    std::unique_ptr<StoreView> storeView_;
    std::unique_ptr<AnalyticsService> analytics_;
    std::unique_ptr<LocalAdNetwork> ads_;
    std::unique_ptr<LinkOpener> links_;
    std::unique_ptr<LocalReviewService> reviews_;
    std::unique_ptr<ComponentRegistry> registry_;
    std::unique_ptr<Runtime> runtime_;
    std::unique_ptr<AssetLibrary> assets_;
    std::unique_ptr<TemplateLibrary> templates_;
    std::unique_ptr<SceneSetup> setup_;
    std::vector<std::string> buildScenes_;
    std::unique_ptr<Input> input_;
    std::unique_ptr<ScriptedInput> scripted_;
    std::unique_ptr<AudioSystem> audio_;
    std::unique_ptr<WindowFrontEnd> window_;
    std::unique_ptr<EngineSettings> settings_; // after the audio and the window, which it changes
    std::unique_ptr<Scene> scene_;
    std::string activePath_;
    std::optional<std::string> pendingScene_;
    FrameRunner runner_;
    FramePacer pacer_;
    FrameHook frameHook_;
    bool quitRequested_ = false;
    long long frames_ = 0;
    long long scenesLoaded_ = 0;
    FrameTimes frameTimes_;
    bool soundsToDecode_ = false; // a scene was loaded; its sounds decode after its first frame
    BackgroundWork background_;   // last: stopped before anything its tasks might reach
};

} // namespace turf

/*
 * Brings up the saves, runtime, assets, input, window and sound in order of need, then plays one
 * scene at a time in a frame loop. A scene request is only noted in pendingScene_; run() carries
 * it out between frames, so a scene is not destroyed while its own frame is running. A switch
 * parses the file, carries the surviving objects over and starts a fresh frame runner. Decoding is
 * handed to the background thread: pictures while a scene is built, sounds after its first frame.
 */
#include "platform/engine/Engine.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <iostream>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSystem.h"
#include "platform/base/Log.h"
#include "platform/di/SceneSetup.h"
#include "platform/engine/EngineModules.h"
#include "platform/engine/EngineSettings.h"
#include "platform/engine/ExitCode.h"
#include "platform/engine/SceneCatalog.h"
#include "platform/engine/WindowFrontEnd.h"
#include "platform/input/Input.h"
#include "platform/input/ScriptedInput.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/RenderWorld.h"
#include "platform/render/Texture.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Scene.h"
#include "platform/scenefile/AssetLibrary.h"
#include "platform/scenefile/ComponentRegistry.h"
#include "platform/scenefile/SceneLoadError.h"
#include "platform/scenefile/SceneParser.h"
#include "platform/scenefile/TemplateLibrary.h"
#include "platform/services/HouseAdLook.h"
#include "platform/services/JsonlAnalytics.h"
#include "platform/services/LinkOpener.h"
#include "platform/services/LocalAdNetwork.h"
#include "platform/services/LocalReviewService.h"
#include "platform/services/NoAnalytics.h"
#include "platform/store/SaveDirectory.h"
#include "platform/store/SaveLock.h"
#include "platform/store/SqliteStore.h"
#include "platform/store/StoreView.h"
#include "platform/ui/Sprite.h"
#include "platform/window/Window.h"

namespace turf {

Engine::Engine(EngineOptions options, const ModuleRegistration& registerGame) : options_(std::move(options)) {
    if (options_.assetRoot.empty()) {
        options_.assetRoot = defaultAssetRoot();
    }
    // Must come first: the runtime is built from the store view and the analytics. There is no
    // window yet, so notices raised in here are queued in notices_.
    openSaves();
    registry_ = std::make_unique<ComponentRegistry>();
    runtime_ = std::make_unique<Runtime>(*storeView_, *analytics_, *registry_, options_.seed);
    runtime_->graphics().shadows = options_.shadows;
    runtime_->setSceneManager(this);
    runtime_->clock().setOffset(std::chrono::seconds(options_.clockOffsetSeconds));
    setUpAds();
    setUpOutreach();
    assets_ = std::make_unique<AssetLibrary>(options_.assetRoot);
    templates_ =
        std::make_unique<TemplateLibrary>(options_.assetRoot + "/templates", *registry_, *assets_, *runtime_);
    setup_ = std::make_unique<SceneSetup>(*registry_);

    Screen& screen = runtime_->screen();
    screen.setSize(options_.screenWidth, options_.screenHeight);
    if (options_.safeArea) {
        const auto& a = *options_.safeArea;
        screen.setSafeArea({a[0], a[1], a[2], a[3]});
    }
    input_ = std::make_unique<Input>(screen);
    scripted_ = std::make_unique<ScriptedInput>();
    if (!options_.inputFile.empty()) {
        *scripted_ = ScriptedInput::loadFile(options_.inputFile);
    }

    // The window first: without a display the run stops before any sound device is tried.
    if (!options_.headless) {
        window_ = std::make_unique<WindowFrontEnd>(*runtime_, *input_, options_);
        for (const std::string& notice : notices_) {
            window_->showNotice(notice);
        }
    }
    // From here on notify() reaches the window directly, so the queue is no longer needed.
    notices_.clear();
    pacer_.setRate(
        FramePacer::capFor(options_, window_ && window_->vsync(), window_ ? window_->refreshRate() : 0));

    // A WAV path wins over the sound device, even with a window; a headless run without one stays
    // silent.
    AudioOptions audio = AudioOptions::silent();
    if (!options_.audioOut.empty()) {
        audio = AudioOptions::wavOut(options_.audioOut);
    } else if (!options_.headless) {
        audio = AudioOptions::device();
    }
    audio_ = std::make_unique<AudioSystem>(audio);

    // Stays empty in a headless run, which has no window to switch.
    EngineSettings::FullscreenSwitch fullscreen;
    if (window_) {
        fullscreen = [window = window_.get()](bool on) {
            window->setFullscreen(on);
        };
    }
    settings_ =
        std::make_unique<EngineSettings>(*storeView_, *audio_, runtime_->graphics(), std::move(fullscreen));
    if (options_.shadowsChosen) {
        // A run that names its shadows (a benchmark) gets them whatever the player chose.
        runtime_->graphics().shadows = options_.shadows;
    }
    // Set after the settings are built, so that a scale given in the options is the one left in
    // graphics().
    if (options_.renderScale) {
        runtime_->graphics().renderScale = *options_.renderScale;
    }
    // A fixed time step turns adaptive scaling off unless a render scale was given: fixedDt 0.02
    // alone gives false, but with a scale of 0.5 it gives true, and fixedDt 0 gives true either
    // way.
    runtime_->graphics().adaptiveScale = options_.fixedDt <= 0 || options_.renderScale.has_value();

    // Holds references to the engine's own members, so whatever the modules add lands straight in
    // them. The engine's modules register before the game's.
    Registration r{*registry_, *setup_, *assets_, buildScenes_};
    registerEngineModules(r, *audio_);
    registerGame(r);
}

namespace {

std::string recoveryNotice(const SqliteStore::Recovery& r) {
    // Nothing found would otherwise read as "0 of 0 entries"; with 40 recovered out of 42 found,
    // the second message says "40 of 42".
    if (r.found == 0) {
        return "Your save was damaged and nothing could be read from it; a copy is kept in " +
               r.copy.string();
    }
    return "Your save was damaged; " + std::to_string(r.recovered) + " of " + std::to_string(r.found) +
           " entries were recovered; a copy is kept in " + r.copy.string();
}

// Analytics is not worth losing a game over: without its file the game plays on.
std::unique_ptr<AnalyticsService> openAnalytics(const std::filesystem::path& saveDir) {
    try {
        return std::make_unique<JsonlAnalytics>(saveDir);
    } catch (const std::exception& e) {
        log::warning(std::string(e.what()) + "; the game goes on without analytics");
        return std::make_unique<NoAnalytics>();
    }
}

// For the start-up bench, which reads the same monotonic clock just before it starts the
// game: the difference is launch to first frame, whatever quitting costs afterwards.
void reportFirstFrame() {
    timespec processor{};
    // Counts the processor time of all threads of the process, background decoding included. A
    // reading of 1 s and 500000000 ns becomes 1500 ms.
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &processor);
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    const double processorMs =
        static_cast<double>(processor.tv_sec) * 1e3 + static_cast<double>(processor.tv_nsec) / 1e6;
    // The line is flushed at once, so a program reading the output need not wait for the game to
    // quit.
    std::cout << "first frame: " << std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()
              << " ns monotonic, " << processorMs << " ms processor" << std::endl;
}

} // namespace

void Engine::openSaves() {
    const std::filesystem::path saveDir = SaveDirectory::create(options_.dataDir);
    // Taken before the store is opened, so a second copy of the game stops here without touching
    // the save data.
    saveLock_ = std::make_unique<SaveLock>(saveDir);
    auto store = std::make_unique<SqliteStore>(saveDir);
    if (const auto& recovery = store->recovery()) {
        notify(recoveryNotice(*recovery));
    }
    store->onWriteProblem(
        [this](const std::string& problem) { notify("Progress cannot be saved: " + problem); });
    // From here on the store is known only as a KeyValueStore, so the calls that need a
    // SqliteStore, recovery() and onWriteProblem(), come before this.
    store_ = std::move(store);
    storeView_ = std::make_unique<StoreView>(*store_);
    analytics_ = openAnalytics(saveDir);
}

void Engine::notify(const std::string& text) {
    log::warning(text);
    // With a window the text is shown now; before the window is made it is queued for the
    // constructor to show; in a headless run the log line above is all there is.
    if (window_) {
        window_->showNotice(text);
    } else if (!options_.headless) {
        notices_.push_back(text);
    }
}

void Engine::setUpAds() {
    LocalAdOptions ads;
    ads.fill = options_.ads;
    // Headless nobody can press close, so an advertisement ends by itself.
    ads.closeByItself = options_.headless;
    ads.look = loadHouseAdLook(options_.assetRoot);
    if (!options_.headless) {
        ads.openLink = [](const std::string& url) {
            Window::openUrl(url);
        };
    }
    // The scene is passed as a getter, not a pointer, because scene_ is replaced at each switch.
    // It gives null until the first scene is loaded.
    ads_ = std::make_unique<LocalAdNetwork>(*runtime_, std::move(ads), [this] { return scene_.get(); });
    runtime_->setAds(ads_.get());
}

void Engine::setUpOutreach() {
    // Left empty in a headless run, so that no browser is handed to the link opener.
    LinkOpener::SystemOpener browser;
    if (!options_.headless) {
        browser = [](const std::string& url) {
            return Window::openUrl(url);
        };
    }
    links_ = std::make_unique<LinkOpener>(std::move(browser));
    runtime_->setLinks(links_.get());
    reviews_ = std::make_unique<LocalReviewService>(*storeView_, [this] { return scene_.get(); });
    runtime_->setReviews(reviews_.get());
}

Engine::~Engine() {
    // The scene goes first, while the runtime, sound and services its objects may use still exist.
    // After this body the members go in reverse order of declaration, starting with background_,
    // which joins the decoding thread.
    scene_.reset();
    window_.reset();
    if (audio_) {
        audio_->shutdown();
    }
}

std::string Engine::scenePath(const std::string& nameOrPath) const {
    return SceneCatalog(options_.assetRoot).fileOf(nameOrPath).string();
}

void Engine::loadScene(const std::string& nameOrPath) {
    // Nothing is loaded yet, and a later request in the same frame replaces this one.
    pendingScene_ = nameOrPath;
}

void Engine::loadScene(int buildIndex) {
    const auto& scenes = buildScenes();
    // With three scenes, 0 to 2 are accepted; -1 or 3 is logged and leaves any earlier request as
    // it was.
    if (buildIndex < 0 || buildIndex >= static_cast<int>(scenes.size())) {
        log::warning("no scene with build index " + std::to_string(buildIndex));
        return;
    }
    loadScene(scenes[static_cast<std::size_t>(buildIndex)]);
}

void Engine::reloadActiveScene() {
    if (!activePath_.empty()) {
        // Uses the resolved path rather than the scene's name, which the file may set to something
        // else. Before the first load there is nothing to repeat.
        pendingScene_ = activePath_;
    }
}

std::string Engine::activeSceneName() const {
    return scene_ ? scene_->name() : std::string();
}

bool Engine::isBuildScene(const std::string& name) const {
    const auto& scenes = buildScenes();
    return std::find(scenes.begin(), scenes.end(), name) != scenes.end();
}

int Engine::activeSceneBuildIndex() const {
    const auto& scenes = buildScenes();
    for (std::size_t i = 0; i < scenes.size(); ++i) {
        // Compares the name the loaded scene carries, not the one it was asked for by; a scene
        // that is not in the list gives -1.
        if (scenes[i] == activeSceneName()) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void Engine::switchToPendingScene() {
    // The caller must have checked that a request is pending. It is copied and cleared before
    // loading, so a request made while the new scene is being built is kept and served after the
    // next frame.
    const std::string request = *pendingScene_;
    pendingScene_.reset();
    const std::string path = scenePath(request);
    SceneParser parser(*registry_, *assets_, *templates_);
    SceneDef def = parser.parseFile(path);
    if (def.name.empty()) {
        // A path ending in yard.scene gives the name yard.
        def.name = std::filesystem::path(path).stem().string();
    }
    if (window_) {
        decodePicturesAhead();
    }
    std::vector<std::unique_ptr<GameObject>> survivors;
    if (scene_) {
        // Survivors are taken out before the old scene is destroyed, or they would go with it. The
        // old scene is gone before the new one is built, so the two do not overlap.
        survivors = scene_->releaseSurvivors();
        scene_.reset();
    }
    scene_ = setup_->create(def, *runtime_);
    for (auto& survivor : survivors) {
        // Taken before the move below, which leaves survivor empty; the object itself stays at the
        // same address.
        GameObject& root = *survivor;
        scene_->adopt(std::move(survivor));
        // A scene may have no physics or render world. Where it has one, the survivor is handed to
        // it, as it was not among the objects built from the definition.
        if (PhysicsWorld* physics = PhysicsWorld::find(*scene_)) {
            physics->adopt(root);
        }
        if (RenderWorld* render = RenderWorld::find(*scene_)) {
            render->adopt(root);
        }
    }
    activePath_ = path;
    ++scenesLoaded_;
    // A silent window still times its sounds by their length, which decodes them too.
    soundsToDecode_ = window_ || audio_->mode() != AudioMode::Silent;
    // A fresh runner, so no state kept for the old scene carries over to the new one.
    runner_ = FrameRunner();
    log::info("scene " + def.name + " loaded");
}

const Renderer::Stats* Engine::renderStats() const {
    return window_ ? &window_->renderStats() : nullptr;
}

void Engine::frame(float dt) {
    if (frameHook_) {
        frameHook_(*this);
    }
    // Started after the hook, so the autopilot's own work is not counted in the frame times.
    const auto start = std::chrono::steady_clock::now();
    if (window_) {
        window_->pollEvents(quitRequested_);
        // Picks the last frame of a limited run: with a limit of 10, the one that begins when
        // frames_ is 9. A run without a limit takes no screenshot.
        if (!options_.screenshot.empty() && options_.frames > 0 && frames_ == options_.frames - 1) {
            window_->screenshotNextFrame(options_.screenshot);
        }
    }
    runner_.run(*scene_, *runtime_, dt, {input_.get(), scripted_.get(), audio_.get()});
    if (window_) {
        settings_->readKeys(*input_);
        window_->draw(*scene_);
    }
    // Covers events, the scene's step and drawing, but not the pacer's wait, which run() does
    // before calling this.
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    frameTimes_.add(seconds);
    if (window_) {
        window_->frameTimed(seconds);
    }
    ++frames_;
    if (frames_ == 1 && options_.reportFirstFrame) {
        reportFirstFrame();
    }
    if (soundsToDecode_) {
        decodeSoundsAhead();
    }
}

// The renderer uploads every picture the scene uses in its first frame; decoded here they
// are ready, or half ready, by the time it asks, while the scene is set up meanwhile.
void Engine::decodePicturesAhead() {
    for (const auto& texture : assets_->loaded<Texture>()) {
        // The task captures its own copy of the pointer, because the loop variable is gone by the
        // time the background thread gets to it.
        background_.add([texture] { texture->pixels(); });
    }
    for (const auto& sprite : assets_->loaded<Sprite>()) {
        background_.add([sprite] { sprite->pixels(); });
    }
}

// After the first frame, so that start-up does not share the processor with them, and
// before the first play of each, which would otherwise decode it then.
void Engine::decodeSoundsAhead() {
    // Cleared so that the sounds are queued once for each scene loaded, not after each frame.
    soundsToDecode_ = false;
    for (const auto& clip : assets_->loaded<AudioClip>()) {
        background_.add([clip] { clip->data(); });
    }
}

int Engine::run() {
    try {
        // The first scene goes through the same request path as later ones, so a name or a path
        // works here too.
        loadScene(options_.scene.empty() ? std::string(kDefaultScene) : options_.scene);
        switchToPendingScene();
        // Read after the first load, so that loading time does not count as part of the first
        // frame's step.
        auto last = std::chrono::steady_clock::now();
        // A negative limit means no limit; a limit of 0 loads the scene and runs no frame.
        while (!quitRequested_ && (options_.frames < 0 || frames_ < options_.frames)) {
            pacer_.pace();
            float dt = options_.fixedDt;
            if (dt <= 0) {
                const auto now = std::chrono::steady_clock::now();
                // Without a fixed step, a headless run advances 1/60 s a frame however fast it
                // goes, while a window uses the time since the previous frame.
                dt = options_.headless ? 1.0f / 60.0f : std::chrono::duration<float>(now - last).count();
                last = now;
            }
            frame(dt);
            // The frame has returned, so no code of the old scene is still running when it is
            // destroyed.
            if (pendingScene_) {
                switchToPendingScene();
            }
        }
        // Reached on a quit or at the frame limit; a scene that fails to load skips this
        // broadcast.
        if (scene_) {
            scene_->broadcastApplicationQuit();
        }
    } catch (const SceneLoadError& e) {
        // Covers later switches as well as the first load. Exceptions of other types pass through
        // to the caller.
        std::cerr << "error: " << e.what() << "\n";
        return exit_code::startup;
    }
    return exit_code::ok;
}

} // namespace turf

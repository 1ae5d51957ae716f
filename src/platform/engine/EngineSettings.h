#pragma once
// The player's settings that the engine itself applies, followed in the store as they
// change (written by the settings screen, or here by the full-screen keys):
//   "MusicVolume", "EffectsVolume"  float 0..1, 1 when absent: the audio groups' volumes
//   "Fullscreen"                    int 1/0, 0 when absent: the window fills the screen
//   "Shadows"                       "off", "low" or "high": the sun's shadows; absent or
//                                   any other text leaves what the command line chose
//   "RenderScale"                   "auto" or a percentage ("85"): the 3D view's size; the
//                                   same rule for other text
// F11 and Alt+Enter switch full screen by writing the key, so the choice is kept.

#include <functional>

#include "platform/scene/GraphicsQuality.h"
#include "platform/store/StoreView.h"

namespace turf {

class AudioSystem;
class Input;

class EngineSettings {
public:
    using FullscreenSwitch = std::function<void(bool fullscreen)>;

    // Applies the stored values at once. `fullscreen` is empty without a window;
    // `graphics` (the runtime's) must outlive the settings.
    EngineSettings(StoreView& store, AudioSystem& audio, GraphicsQuality& graphics,
                   FullscreenSwitch fullscreen);
    ~EngineSettings();
    EngineSettings(const EngineSettings&) = delete;
    EngineSettings& operator=(const EngineSettings&) = delete;

    // Once a frame, after the frame's input: the full-screen keys.
    void readKeys(const Input& input);

private:
    void apply();

    StoreView* store_;
    AudioSystem* audio_;
    GraphicsQuality* graphics_;
    FullscreenSwitch fullscreen_;
    StoreView::WatchId watch_ = 0;
};

} // namespace turf

#pragma once
// Where sounds are heard from: spatial sources are panned and attenuated relative to
// the object carrying the listener (usually the camera). The most recently enabled
// listener hears; with none, the world origin facing +Z does.

#include "platform/scene/Component.h"

namespace turf {

class AudioSystem;

class AudioListener : public Component {
public:
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

private:
    friend class AudioSystem;
    void detachFromSystem() { system_ = nullptr; }
    AudioSystem* system_ = nullptr;
};

} // namespace turf

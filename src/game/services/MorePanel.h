#pragma once

#include "platform/scene/Component.h"

namespace turf {

// The "More" window reached from the HUD: the game's links, the other games' wall and
// the restart button. Open and Close are the entry points of its buttons.
class MorePanel : public Behaviour {
public:
    Ref<GameObject> panel; // scene data; hidden when the panel is created

    void onCreate() override { Close(); }
    void Open() { Show(true); }
    void Close() { Show(false); }
    bool IsOpen() const;

private:
    void Show(bool shown);
};

} // namespace turf

#pragma once

#include <vector>

#include "platform/math/MathUtil.h"
#include "platform/scene/Component.h"

namespace turf {

class Camera;
class Transform;

// Has the map camera draw only the frames in which its picture changes. The city under it
// stands still, so the camera is on in the first frame, in a frame where one of the
// watched objects (the hoods' tiles, the waypoint's ring) moved or was shown or hidden,
// and in every frame of a zoom; otherwise it is off and its texture keeps the last
// picture. What moves over the map (the player's arrow, the car) is drawn by the UI.
class MapPicture : public Behaviour {
public:
    Ref<Camera> miniMapCamera;
    std::vector<Ref<Transform>> watched;

    // After every other step of the frame, just before it is drawn.
    void onLateUpdate() override;

private:
    struct Seen {
        Vec3 position{0.0f};
        bool shown = false;
        bool operator==(const Seen&) const = default;
    };
    bool WatchedChanged();

    std::vector<Seen> _seen;
    float _drawnSize = -1;
};

} // namespace turf

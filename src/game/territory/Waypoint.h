#pragma once

#include "platform/scene/Component.h"

namespace turf {

// The guidance marker of one hood. It places the marker only once it has been given one.
class Waypoint : public Behaviour {
public:
    void SetMarkerIcon(Transform* marker) { _pointerIconTransform = marker; }
    Transform* MarkerIcon() const { return _pointerIconTransform.get(); }

private:
    Ref<Transform> _pointerIconTransform;
};

} // namespace turf

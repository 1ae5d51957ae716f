#include "platform/render/Light.h"

#include "platform/scene/Transform.h"

namespace turf {

Vec3 Light::direction() const {
    return transform().forward();
}

} // namespace turf

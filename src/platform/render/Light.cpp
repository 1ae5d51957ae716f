/*
 * Registers the light with RenderWorld while it is enabled and derives its direction from the
 * transform.
 */
#include "platform/render/Light.h"

#include "platform/render/RenderWorld.h"
#include "platform/scene/Transform.h"

namespace turf {

Vec3 Light::direction() const {
    return transform().forward();
}

void Light::onEnable() {
    RenderWorld::join(*this);
}

void Light::onDisable() {
    RenderWorld::leave(*this);
}

} // namespace turf

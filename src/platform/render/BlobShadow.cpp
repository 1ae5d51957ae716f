/*
 * Registers the component with RenderWorld while enabled and withdraws it when disabled.
 */
#include "platform/render/BlobShadow.h"

#include "platform/render/RenderWorld.h"

namespace turf {

void BlobShadow::onEnable() {
    RenderWorld::join(*this);
}

void BlobShadow::onDisable() {
    RenderWorld::leave(*this);
}

} // namespace turf

#include "game/presentation/MiniMap.h"

#include "platform/scene/Transform.h"
#include "platform/ui/RectTransform.h"

namespace turf {

void MiniMap::onUpdate() {
    Transform* origin = map3dParent.get();
    Transform* end = map3dEnd.get();
    RectTransform* marker = playerInMap.get();
    RectTransform* end2d = map2dEnd.get();
    if (origin == nullptr || end == nullptr || marker == nullptr || end2d == nullptr) {
        return;
    }
    const Vec3 p = origin->inverseTransformPoint(transform().position());
    const Vec3 size = end->position() - origin->position();
    // World x and z become map x and y; the height never shows on the map.
    normalized = Divide(Vec3(p.x, p.z, p.z), Vec3(size.x, size.z, size.z));
    const Vec3 e = end2d->localPosition();
    mapped = Multiply(Vec3(normalized.x, normalized.z, 0.0f), Vec3(e.x, e.y, 0.0f));
    marker->setLocalPosition(mapped);
}

} // namespace turf

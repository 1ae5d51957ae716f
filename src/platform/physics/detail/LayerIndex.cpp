/*
 * Files collision objects in one box tree per layer and prepares the ray values the tree walk
 * needs.
 */
#include "platform/physics/detail/LayerIndex.h"

namespace turf::detail {

namespace {
btDbvtVolume boxOf(const btCollisionObject& object) {
    btVector3 min;
    btVector3 max;
    object.getCollisionShape()->getAabb(object.getWorldTransform(), min, max);
    return btDbvtVolume::FromMM(min, max);
}
} // namespace

void LayerIndex::file(Leaf& leaf, int layer, btCollisionObject& object) {
    btDbvtVolume box = boxOf(object);
    // Still in the right tree: update leaves the node alone while the new box fits in the stored,
    // enlarged one, and otherwise re-inserts it with the margin added.
    if (leaf.node != nullptr && leaf.layer == layer) {
        trees_[static_cast<std::size_t>(layer)].update(leaf.node, box, kMargin);
        return;
    }
    remove(leaf);
    // insert adds no margin of its own.
    box.Expand(btVector3(kMargin, kMargin, kMargin));
    leaf.node = trees_[static_cast<std::size_t>(layer)].insert(box, &object);
    leaf.layer = layer;
}

void LayerIndex::remove(Leaf& leaf) {
    if (leaf.node != nullptr) {
        trees_[static_cast<std::size_t>(leaf.layer)].remove(leaf.node);
    }
    // An emptied leaf makes a second remove do nothing.
    leaf = {};
}

LayerIndex::Ray::Ray(const btVector3& from, const btVector3& to) {
    btVector3 direction = to - from;
    // Needs two distinct points, which alongRay sees to.
    direction.normalize();
    // As Bullet's own broadphase does: an axis the ray does not move along gets a huge inverse.
    for (int i = 0; i < 3; ++i) {
        inverse[i] = direction[i] == btScalar(0) ? btScalar(BT_LARGE_FLOAT) : btScalar(1) / direction[i];
        signs[i] = inverse[i] < btScalar(0) ? 1u : 0u;
    }
    length = direction.dot(to - from);
}

} // namespace turf::detail

#pragma once
// Internal: the world's collision objects filed by physics layer, one Bullet box tree per
// layer, so that a query walks only the trees of the layers in its mask. An enemy looking
// for the player in a crowd of a thousand enemies visits the player, not the crowd; in the
// one broadphase of all objects it visited every enemy within its reach and turned each
// away. A rigid body whose colliders sit on several layers is filed under each of them.
// Boxes are kept kMargin larger than the objects, so small moves do not re-file them.
// Includes Bullet.

#include <array>
#include <bit>
#include <cstdint>

#include <btBulletCollisionCommon.h>

#include "platform/base/LayerMask.h"

namespace turf::detail {

class LayerIndex {
public:
    static constexpr float kMargin = 0.1f; // metres

    // Where one object is filed; empty until it is.
    struct Leaf {
        int layer = -1;
        btDbvtNode* node = nullptr;
    };

    LayerIndex() = default;
    LayerIndex(const LayerIndex&) = delete;
    LayerIndex& operator=(const LayerIndex&) = delete;

    // Files `object` under `layer` (0–31) with the box of its shape where it stands now,
    // or refreshes the box after it moved.
    void file(Leaf& leaf, int layer, btCollisionObject& object);
    void remove(Leaf& leaf);

    // Calls visit(object) for every object filed under a layer of `mask` whose box meets
    // [min, max]; an object filed under two of those layers comes twice.
    template <class Visit>
    void overlapping(LayerMask mask, const btVector3& min, const btVector3& max, Visit visit) {
        Collector<Visit> collector{visit};
        const btDbvtVolume box = btDbvtVolume::FromMM(min, max);
        forEachTree(mask,
                    [&](btDbvt& tree) { tree.collideTVNoStackAlloc(tree.m_root, box, stack_, collector); });
    }

    // The same for the boxes the segment from `from` to `to` crosses.
    template <class Visit>
    void alongRay(LayerMask mask, const btVector3& from, const btVector3& to, Visit visit) {
        if (from == to) {
            return;
        }
        Collector<Visit> collector{visit};
        const Ray ray(from, to);
        forEachTree(mask, [&](btDbvt& tree) {
            unsigned signs[3] = {ray.signs[0], ray.signs[1], ray.signs[2]};
            tree.rayTestInternal(tree.m_root, from, to, ray.inverse, signs, ray.length, btVector3(0, 0, 0),
                                 btVector3(0, 0, 0), rayStack_, collector);
        });
    }

private:
    template <class Visit> struct Collector final : btDbvt::ICollide {
        explicit Collector(Visit& visit) : visit(visit) {}
        void Process(const btDbvtNode* leaf) override { visit(*static_cast<btCollisionObject*>(leaf->data)); }
        Visit& visit;
    };
    // What Bullet's tree walk needs to know of a segment.
    struct Ray {
        Ray(const btVector3& from, const btVector3& to);
        btVector3 inverse;
        unsigned signs[3];
        btScalar length;
    };

    template <class Fn> void forEachTree(LayerMask mask, Fn fn) {
        for (std::uint32_t bits = mask.value; bits != 0; bits &= bits - 1) {
            btDbvt& tree = trees_[static_cast<std::size_t>(std::countr_zero(bits))];
            if (tree.m_root != nullptr) {
                fn(tree);
            }
        }
    }

    std::array<btDbvt, 32> trees_;
    btNodeStack stack_;
    btNodeStack rayStack_;
};

} // namespace turf::detail

#pragma once
// 2D trigger volumes for flat, screen-like set-ups (a turning prize wheel), kept apart
// from the 3D world: shapes lie in their objects' world XY plane, turned about Z, with
// the X and Y scale applied.
//
// There are no 2D bodies: every 2D collider simply follows its transform. So after each
// physics step (PhysicsWorld::dispatchTriggers) every pair of overlapping 2D colliders
// on different objects, at least one of them a trigger, reports like the 3D triggers:
// onTriggerEnter2D / onTriggerExit2D(the other collider) on every component of both
// objects, exits before entries, in creation order. Touching counts as overlapping.
// Switching a collider off, deactivating or destroying it drops its pairs without exits.

#include <cstdint>

#include "platform/math/MathUtil.h"
#include "platform/scene/Component.h"

namespace turf {

class PhysicsWorld;

// A 2D solid in world XY.
struct ColliderShape2D {
    enum class Kind { Box, Circle };
    Kind kind = Kind::Box;
    Vec2 center{0.0f};
    Vec2 axisX{1.0f, 0.0f}; // box: unit direction of its local X
    Vec2 halfExtents{0.5f}; // box
    float radius = 0.5f;    // circle
};

class Collider2D : public Component {
public:
    ~Collider2D() override;

    bool isTrigger() const { return isTrigger_; }
    void setIsTrigger(bool trigger) { isTrigger_ = trigger; }
    // Local offset of the shape's centre.
    const Vec2& offset() const { return offset_; }
    void setOffset(const Vec2& offset) { offset_ = offset; }

    virtual ColliderShape2D worldShape() const = 0;
    bool overlaps(const Collider2D& other) const;

    std::uint64_t creationIndex() const { return creationIndex_; }
    bool isInWorld() const { return world_ != nullptr; }

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

protected:
    Collider2D();
    Vec2 worldCenter() const;

private:
    friend class PhysicsWorld;
    std::uint64_t creationIndex_;
    bool isTrigger_ = false;
    Vec2 offset_{0.0f};
    PhysicsWorld* world_ = nullptr;
};

} // namespace turf

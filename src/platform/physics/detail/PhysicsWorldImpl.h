#pragma once
// Internal: what a PhysicsWorld is made of, shared by the sources that implement it
// (PhysicsWorld.cpp: set-up, stepping and membership; PhysicsWorldQueries.cpp: the
// queries). Includes Bullet.

#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/detail/BodySync.h"
#include "platform/physics/detail/LayerCollisionFilter.h"
#include "platform/physics/detail/TriggerDispatch.h"
#include "platform/physics/detail/TriggerDispatch2D.h"
#include "platform/physics/detail/WheelSync.h"

namespace turf {

struct PhysicsWorld::Impl {
    explicit Impl(PhysicsSettings s);
    ~Impl(); // tells every collider and body still in the world that it left

    PhysicsSettings settings;
    // Before the broadphase, whose pair cache points at it.
    detail::LayerCollisionFilter layerFilter{settings.ignoredLayerPairs};
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    // Declared after the Bullet world: they take their objects out of it before it goes.
    detail::BodySync bodies{world, settings};
    detail::TriggerDispatch triggers;
    detail::TriggerDispatch2D triggers2D;
    detail::WheelSync wheels{bodies};
};

} // namespace turf

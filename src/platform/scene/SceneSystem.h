#pragma once

namespace turf {

// A per-scene engine service (physics world, navigation mesh, tweens, the
// dependency-injection container). The scene owns its systems and destroys them after
// its objects, in the reverse order they were added.
class SceneSystem {
public:
    virtual ~SceneSystem() = default;
};

} // namespace turf

#pragma once

#include <optional>

#include "game/npc/FighterSteps.h"
#include "platform/scene/Component.h"

namespace turf {

class PlayerMovement;
class Scene;

// An ally's loop every frame: fight the enemy it sees, otherwise follow the player to
// an offset point. An ally left far behind, or one that cannot get to the player, is
// moved up next to the player.
class AlliasMovement : public Behaviour {
public:
    float movementSpeed = 0;
    float stoppingDistance = 0; // also the attack reach
    float offset = 0;           // added to each coordinate of the player's position
    float catchUpDistance = 40; // metres behind the player before it is moved up at once
    float unreachableTime = 5;  // seconds standing away from the player before it is moved up

    void onCreate() override { SetUp(); }
    void onUpdate() override { Tick(); }

    bool IsMove() const { return _isMove; }
    Health* GetHealth() const { return _parts.health.get(); }
    void SetTarget(Transform* target) { Target = target; }

    // Where an ally may stand near `point`: the nearest point within a few metres of the
    // navigation mesh that the player at `player` walks on, so that it never appears
    // inside a wall, a building or on a roof. Nothing when there is no such point.
    static std::optional<Vec3> StandingPointNear(const Scene& scene, const Vec3& player, const Vec3& point);

    Ref<Transform> Target;
    Ref<PlayerMovement> _playerMovement; // injected

protected:
    virtual void SetUp();
    virtual void Tick();

private:
    void KeepUpWith(const Transform& player, float deltaTime);

    bool _isMove = false;
    float _awayTime = 0; // seconds standing still away from the player
    FighterParts _parts;
};

} // namespace turf

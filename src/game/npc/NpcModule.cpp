/*
 * Lists the NPC types under the names by which data refers to them. Each chain adds one type, then
 * the fields that can be set by name, the entries that can be called by name and the members that
 * are injected. The strings are separate from the C++ identifiers, so renaming a member leaves its
 * string alone, while changing a string breaks data that uses the old one.
 */
#include "game/npc/NpcModule.h"

#include "game/npc/AlliasController.h"
#include "game/npc/AlliasMovement.h"
#include "game/npc/AnimatorRandomBehaviour.h"
#include "game/npc/EnemyAnimator.h"
#include "game/npc/EnemyBehaviour.h"
#include "game/npc/EnemyDeadEvents.h"
#include "game/npc/EnemyModel.h"
#include "game/npc/EnemyMovement.h"
#include "game/npc/FieldOfView.h"
#include "game/player/PlayerMovement.h"
#include "platform/animation/StateBehaviourRegistry.h"
#include "platform/scenefile/ComponentRegistry.h"

namespace turf {

void registerNpc(Registration& r) {
    r.registry.add<FieldOfView>("FieldOfView")
        .field("radius", &FieldOfView::radius)
        .field("angle", &FieldOfView::angle)
        .field("targetMask", &FieldOfView::targetMask)
        .field("obstructionMask", &FieldOfView::obstructionMask);
    r.registry.add<EnemyMovement>("EnemyMovement")
        .field("movementSpeed", &EnemyMovement::movementSpeed)
        .field("stoppingDistance", &EnemyMovement::stoppingDistance)
        .field("losePlayerTime", &EnemyMovement::losePlayerTime);
    // Both entries wrap ChangeComponentsState with a fixed state, so a caller by name passes no
    // argument.
    r.registry.add<EnemyBehaviour>("EnemyBehaviour")
        .field("components", &EnemyBehaviour::components)
        .entry("DisableComponents", &EnemyBehaviour::DisableComponents)
        .entry("EnableComponents", &EnemyBehaviour::EnableComponents);
    // The death animation comes in through this entry: OnDeath raises OnDeathEvent, and
    // EnemyBehaviour answers by shrinking the body.
    r.registry.add<EnemyDeadEvents>("EnemyDeadEvents").entry("OnDeath", &EnemyDeadEvents::OnDeath);
    // No fields are listed: EnemyModel fills in the Animator when it has chosen a body.
    r.registry.add<EnemyAnimator>("EnemyAnimator");
    r.registry.add<EnemyModel>("EnemyModel").field("models", &EnemyModel::models);
    r.registry.add<AlliasMovement>("AlliasMovement")
        .field("movementSpeed", &AlliasMovement::movementSpeed)
        .field("stoppingDistance", &AlliasMovement::stoppingDistance)
        .field("offset", &AlliasMovement::offset)
        .field("catchUpDistance", &AlliasMovement::catchUpDistance)
        .field("unreachableTime", &AlliasMovement::unreachableTime)
        .inject(&AlliasMovement::_playerMovement);
    r.registry.add<AlliasController>("AlliasController")
        .entry("SetAlliasState", &AlliasController::SetAlliasStateByText)
        .entry("SetAlliasPosition", &AlliasController::SetAlliasPositionByName);
    // This type goes into the shared StateBehaviourRegistry instance, not into r.registry, so the
    // call changes more than the Registration it was given.
    StateBehaviourRegistry::instance()
        .add<AnimatorRandomBehaviour>("AnimatorRandomBehaviour")
        .field("crossfadeTime", &AnimatorRandomBehaviour::crossfadeTime)
        .stateHashes("statesNames", &AnimatorRandomBehaviour::statesNames);
}

} // namespace turf

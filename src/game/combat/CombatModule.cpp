/*
 * Makes the combat components known to the registry by name, pairing each text name with a member
 * pointer. The strings are the keys by which data finds a field or method, so renaming a C++
 * member is harmless while changing a string is not. Running state such as timers and flags is
 * left out.
 */
#include "game/combat/CombatModule.h"

#include "game/combat/Bots_Attack.h"
#include "game/combat/DamageEffects.h"
#include "game/combat/EnemyAttackEvents.h"
#include "game/combat/Health.h"
#include "platform/audio/AudioClip.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scenefile/ComponentRegistry.h"

namespace turf {

void registerCombat(Registration& r) {
    // Health copies this into its current hit points in onCreate, so the value has to be set by
    // then.
    r.registry.add<Health>("Health").field("startHealth", &Health::startHealth);
    r.registry.add<Bots_Attack>("Bots_Attack")
        .field("minDamage", &Bots_Attack::minDamage)
        .field("maxDamage", &Bots_Attack::maxDamage)
        .field("attackTimeDelay", &Bots_Attack::attackTimeDelay)
        .field("layerMask", &Bots_Attack::layerMask)
        .field("attackRadius", &Bots_Attack::attackRadius)
        .field("attackEffects", &Bots_Attack::attackEffects)
        .field("attackOffset", &Bots_Attack::attackOffset);
    r.registry.add<DamageEffects>("DamageEffects")
        .field("hitClips", &DamageEffects::hitClips)
        .field("hitParticles", &DamageEffects::hitParticles)
        .field("skinMeshRenderer", &DamageEffects::skinMeshRenderer)
        .field("blinkIntensity", &DamageEffects::blinkIntensity)
        .field("blinkDuration", &DamageEffects::blinkDuration);
    // These names lead to methods, not data: the attack animation calls them, and each raises the
    // event Bots_Attack listens to.
    r.registry.add<EnemyAttackEvents>("EnemyAttackEvents")
        .entry("OnEnemyAttackStart", &EnemyAttackEvents::OnEnemyAttackStart)
        .entry("OnEnemyAttack", &EnemyAttackEvents::OnEnemyAttack)
        .entry("OnEnemyAttackEnded", &EnemyAttackEvents::OnEnemyAttackEnded);
}

} // namespace turf

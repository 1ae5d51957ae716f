/*
 * Carries a punch from the button to the damage. Punch marks the attack and raises OnAttack, which
 * PlayerAnimator turns into an animation trigger; the animation's relay then reports start, hit
 * and end. The hit event calls ApplyDamage with _trueDamage, and the end event clears _isAttack,
 * the flag that the button and the animation events share.
 */
#include "game/player/PlayerAttack.h"

#include "game/combat/Health.h"
#include "game/player/PlayerAttackAnimationsEvents.h"
#include "game/player/PlayerMovement.h"
#include "game/player/PlayerUIController.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Button.h"

namespace turf {

void PlayerAttack::onCreate() {
    // Until a bonus is set, a hit does the plain damage. With damage at 10, a bonus of 5 gives 15,
    // and a later bonus of 3 gives 13, not 18.
    _trueDamage = damage;
    _playerUIController = getComponent<PlayerUIController>();
    if (PlayerUIController* ui = _playerUIController.get(); ui != nullptr && ui->PunchButton) {
        ui->PunchButton->onClick().add(this, &PlayerAttack::Punch);
    }
    if (PlayerAttackAnimationsEvents* relay = playerAttackAnimationsEvents.get()) {
        relay->OnAttackStartEvent.add(this, &PlayerAttack::OnAttackStart);
        relay->OnAttackEvent.add(this, &PlayerAttack::OnAttackEvent);
        relay->OnAttackEndedEvent.add(this, &PlayerAttack::OnAttackEnded);
    }
}

void PlayerAttack::onDestroy() {
    if (PlayerAttackAnimationsEvents* relay = playerAttackAnimationsEvents.get()) {
        relay->OnAttackStartEvent.remove(this, &PlayerAttack::OnAttackStart);
        relay->OnAttackEvent.remove(this, &PlayerAttack::OnAttackEvent);
        relay->OnAttackEndedEvent.remove(this, &PlayerAttack::OnAttackEnded);
    }
}

void PlayerAttack::Punch() {
    // A punch pressed while walking is dropped, not kept for later.
    if (PlayerMovement* movement = _movement.get(); movement != nullptr && movement->IsMove()) {
        return;
    }
    _isAttack = true;
    OnAttack.raise();
}

void PlayerAttack::ApplyDamage(int damageAmount) {
    // One effect for the whole swing, picked before the query; none when the list is empty.
    ParticleSystem* effect = nullptr;
    if (!attackEffects.empty()) {
        effect =
            attackEffects[static_cast<std::size_t>(random().range(0, static_cast<int>(attackEffects.size())))]
                .get();
    }
    PhysicsWorld* world = PhysicsWorld::find(scene());
    if (world == nullptr) {
        return;
    }
    // The results are copied into Refs before any damage is dealt, so a collider that goes away
    // while the loop runs is found empty at its turn and skipped.
    std::vector<Ref<Collider>> hits;
    for (Collider* c :
         world->overlapBox(transform().position(), attackRadius, transform().localRotation(), layerMask)) {
        hits.emplace_back(c);
    }
    for (const Ref<Collider>& hit : hits) {
        Collider* collider = hit.get();
        if (collider == nullptr) {
            continue;
        }
        // Only a Health on the collider's own object counts. The effect waits for this test, so a
        // swing that meets only walls or props plays nothing.
        Health* health = collider->gameObject().getComponent<Health>();
        if (health == nullptr) {
            continue;
        }
        if (effect != nullptr) {
            effect->play();
        }
        health->TakeDamage(damageAmount);
    }
}

} // namespace turf

/*
 * Makes the test-scene components available to scene files by name, pairing strings with the
 * members they set and the methods they may call. Only settings and references to other objects
 * are listed; running state such as click counts, timers and the current animation index stays
 * out.
 */
#include "game/testscenes/TestScenesModule.h"

#include "game/player/FixedTouchField.h"
#include "game/testscenes/DelayedMover.h"
#include "game/testscenes/SandboxAnimatorCycle.h"
#include "game/testscenes/SandboxClicker.h"
#include "game/testscenes/SandboxDragLabel.h"
#include "game/testscenes/TargetDummy.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/scenefile/ComponentRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace turf {

void registerTestScenes(Registration& r) {
    r.registry.add<DelayedMover>("DelayedMover")
        .field("delay", &DelayedMover::delay)
        .field("destination", &DelayedMover::destination);
    // The target's own Health is not a field here, as TargetDummy looks it up on its object in
    // onCreate.
    r.registry.add<TargetDummy>("TargetDummy")
        .field("reach", &TargetDummy::reach)
        .field("damage", &TargetDummy::damage)
        .field("strikeInterval", &TargetDummy::strikeInterval)
        .field("enemyMask", &TargetDummy::enemyMask);
    r.registry.add<SandboxClicker>("SandboxClicker")
        .field("button", &SandboxClicker::button)
        .field("label", &SandboxClicker::label)
        .field("clickSound", &SandboxClicker::clickSound);
    // The entry names repeat the animation event names, so an event can find its handler by
    // string; changing one here would break that match. An animator left unset is looked up by the
    // component on start.
    r.registry.add<SandboxAnimatorCycle>("SandboxAnimatorCycle")
        .field("animator", &SandboxAnimatorCycle::animator)
        .field("states", &SandboxAnimatorCycle::states)
        .field("interval", &SandboxAnimatorCycle::interval)
        .field("fade", &SandboxAnimatorCycle::fade)
        .entry("OnEnemyAttackStart", &SandboxAnimatorCycle::OnEnemyAttackStart)
        .entry("OnEnemyAttack", &SandboxAnimatorCycle::OnEnemyAttack)
        .entry("OnEnemyAttackEnded", &SandboxAnimatorCycle::OnEnemyAttackEnded)
        .entry("OnDeath", &SandboxAnimatorCycle::OnDeath);
    // The first "field" is the registration call's name, the quoted one is the member holding the
    // touch field.
    r.registry.add<SandboxDragLabel>("SandboxDragLabel")
        .field("field", &SandboxDragLabel::field)
        .field("label", &SandboxDragLabel::label);
}

} // namespace turf

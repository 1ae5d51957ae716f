#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"

namespace turf {

class Animator;

// Test-scene helper: shows every state of a character by cross-fading its Animator to
// the next one of `states` every `interval` seconds, round and round. It also receives
// the enemy controller's animation events and logs them, so a run shows they fire.
class SandboxAnimatorCycle : public Behaviour {
public:
    Ref<Animator> animator; // the Animator on this object when left empty
    std::vector<std::string> states{"EnemyIdle", "EnemyRunning", "EnemyAttack", "EnemyDeath"};
    float interval = 2.5f;
    float fade = 0.25f; // fraction of the playing state's length

    // Index into `states` of the state faded to last.
    int current() const { return _current; }

    void onStart() override;

    void OnEnemyAttackStart() { logEvent("OnEnemyAttackStart"); }
    void OnEnemyAttack() { logEvent("OnEnemyAttack"); }
    void OnEnemyAttackEnded() { logEvent("OnEnemyAttackEnded"); }
    void OnDeath() { logEvent("OnDeath"); }

private:
    void Next();
    void logEvent(const char* name) const;

    int _current = 0;
};

} // namespace turf

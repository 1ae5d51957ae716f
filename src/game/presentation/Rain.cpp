/*
 * Drives the rain as a small state machine: _timer holds the current level, and once it has run
 * out each frame raises the speed towards kTargets[_mode].
 */
#include "game/presentation/Rain.h"

#include "platform/render/ParticleSystem.h"
#include "platform/scene/Time.h"

namespace turf {

namespace {
constexpr float kTargets[] = {3, 10, 30};
}

void Rain::onStart() {
    _mainModule = _rain;
}

void Rain::onUpdate() {
    const float dt = time().deltaTime();
    if (_timer > 0) {
        _timer -= dt;
        return;
    }
    ParticleSystem* rain = _mainModule.get();
    if (rain == nullptr) {
        return;
    }
    // Mode 3 is past the end of kTargets, so it has to be handled before the lookup below.
    if (_mode == 3) {
        rain->setSimulationSpeed(0);
        _mode = 0;
        _timer = 10;
        return;
    }
    const float target = kTargets[_mode];
    if (rain->simulationSpeed() < target) {
        rain->setSimulationSpeed(rain->simulationSpeed() + dt);
    } else {
        _mode += 1;
        _timer = static_cast<float>(random().range(30, 60));
    }
}

} // namespace turf

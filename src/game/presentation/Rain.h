#pragma once

#include "platform/scene/Component.h"

namespace turf {

class ParticleSystem;

// Weather: the rain effect's simulation speed climbs by one per second to 3, 10 and 30,
// holding each level for a random 30-59 s, then the rain stops for 10 s and the cycle
// begins again. The first climb starts 5 s into the scene.
class Rain : public Behaviour {
public:
    Ref<ParticleSystem> _rain;

    void onStart() override;
    void onUpdate() override;

private:
    float _timer = 5;
    int _mode = 0;
    Ref<ParticleSystem> _mainModule;
};

} // namespace turf

#pragma once

#include "platform/scene/Component.h"

namespace turf {

class HoodBehaviour;

// The capture zone: the trigger volume on the hood object. Its reactions do not depend
// on its own on/off switch; only _canCatch gates entries.
class HoodCatchStart : public Behaviour {
public:
    void onStart() override;
    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;

    void OnHoodLoaded();
    bool CanCatch() const { return _canCatch; }

private:
    Ref<HoodBehaviour> _hoodBehaviour;
    bool _canCatch = true;
};

} // namespace turf

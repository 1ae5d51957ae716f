#pragma once

#include "platform/scene/Component.h"

namespace turf {

// Reports every minute of play as "Minute", counted over all runs in "WhatMinute".
class TimeEvents : public Behaviour {
public:
    void onUpdate() override;

private:
    float _minuteCounter = 0;
};

} // namespace turf

/*
 * Adds up frame time and reports a minute on the update after the sum reaches 60, then starts
 * again from zero.
 */
#include "game/services/TimeEvents.h"

#include "game/core/CounterRule.h"
#include "game/services/AnalyticsEventManager.h"
#include "platform/scene/Time.h"
#include "platform/store/StoreView.h"

namespace turf {

void TimeEvents::onUpdate() {
    if (_minuteCounter < 60) {
        _minuteCounter += time().deltaTime();
        return;
    }
    AnalyticsEventManager::OnEvent("Minute", "whatMinute", raiseStoredCounter(store(), "WhatMinute"));
    _minuteCounter = 0;
}

} // namespace turf

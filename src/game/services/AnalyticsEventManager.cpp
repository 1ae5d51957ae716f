/*
 * Sends named events to the runtime's analytics service and echoes them to the log. The form with
 * one parameter fills a shared static map, reports it and empties it again; the counter form
 * raises a stored number and passes it on through that path. With no current runtime, the first
 * two forms still log, while the counter form does nothing.
 */
#include "game/services/AnalyticsEventManager.h"

#include "game/core/CounterRule.h"
#include "platform/base/Log.h"
#include "platform/scene/Runtime.h"
#include "platform/services/AnalyticsService.h"
#include "platform/store/StoreView.h"

namespace turf {

std::map<std::string, std::string>& AnalyticsEventManager::eventParameters() {
    static std::map<std::string, std::string> parameters;
    return parameters;
}

void AnalyticsEventManager::OnEvent(const std::string& Event) {
    if (Runtime* runtime = Runtime::current()) {
        runtime->analytics().report(Event);
    }
    log::info(Event);
}

void AnalyticsEventManager::OnEvent(const std::string& Event, const std::string& parameterName,
                                    const std::string& value) {
    log::info(Event + ", " + parameterName + ", " + value);
    auto& parameters = eventParameters();
    parameters[parameterName] = value;
    if (Runtime* runtime = Runtime::current()) {
        runtime->analytics().report(Event, parameters);
    }
    // Emptied so the next event, which may use another parameter name, does not carry this one
    // along.
    parameters.clear();
}

void AnalyticsEventManager::OnEvent(const std::string& Event, const std::string& PrefsName) {
    Runtime* runtime = Runtime::current();
    if (runtime == nullptr) {
        return;
    }
    OnEvent(Event, "whatCount", raiseStoredCounter(runtime->store(), PrefsName));
}

} // namespace turf

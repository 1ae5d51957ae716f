#pragma once
// The only place that talks to the analytics service. Every report is echoed to the
// diagnostic log.

#include <map>
#include <string>

namespace turf {

class AnalyticsEventManager {
public:
    // Reports an event without parameters.
    static void OnEvent(const std::string& Event);
    // Reports an event with one parameter.
    static void OnEvent(const std::string& Event, const std::string& parameterName, const std::string& value);
    // Raises the stored counter `PrefsName` and reports it as "whatCount".
    static void OnEvent(const std::string& Event, const std::string& PrefsName);

private:
    // Holds one entry only for the duration of a report.
    static std::map<std::string, std::string>& eventParameters();
};

} // namespace turf

#pragma once

#include <map>
#include <string>

namespace turf {

// The analytics service: named events, optionally with string parameters. The service
// copies the parameters during the call; callers may reuse their map afterwards.
class AnalyticsService {
public:
    using Parameters = std::map<std::string, std::string>;
    virtual ~AnalyticsService() = default;
    virtual void report(const std::string& event) = 0;
    virtual void report(const std::string& event, const Parameters& parameters) = 0;
};

} // namespace turf

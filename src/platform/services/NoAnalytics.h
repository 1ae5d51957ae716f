#pragma once

#include "platform/services/AnalyticsService.h"

namespace turf {

// Drops every report: the analytics of a run whose analytics file cannot be written.
class NoAnalytics final : public AnalyticsService {
public:
    void report(const std::string&) override {}
    void report(const std::string&, const Parameters&) override {}
};

} // namespace turf

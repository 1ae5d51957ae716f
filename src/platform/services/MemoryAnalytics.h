#pragma once

#include <vector>

#include "platform/services/AnalyticsService.h"

namespace turf {

// Keeps every report in memory, in order. For tests and headless checks.
class MemoryAnalytics final : public AnalyticsService {
public:
    struct Report {
        std::string event;
        Parameters parameters;
    };
    void report(const std::string& event) override { reports_.push_back({event, {}}); }
    void report(const std::string& event, const Parameters& parameters) override {
        reports_.push_back({event, parameters});
    }
    const std::vector<Report>& reports() const { return reports_; }
    void clear() { reports_.clear(); }

private:
    std::vector<Report> reports_;
};

} // namespace turf

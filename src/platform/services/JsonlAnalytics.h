#pragma once

#include <filesystem>
#include <fstream>

#include "platform/services/AnalyticsService.h"

namespace turf {

// The analytics service of a desktop run: appends one JSON line per report to
// `<directory>/analytics.jsonl`, `{"event": NAME, "params": {...}}` with the parameters
// sorted by name (`{}` when there are none). Each line is flushed as it is written, so
// the file is complete up to the last report even if the game is killed.
class JsonlAnalytics final : public AnalyticsService {
public:
    static constexpr const char* kFileName = "analytics.jsonl";

    // Opens the file for appending, creating it when missing; `directory` must exist.
    // Throws std::runtime_error naming the file when it cannot be opened.
    explicit JsonlAnalytics(const std::filesystem::path& directory);

    // A failed write is logged once (and again only after a write has succeeded); the
    // game goes on without its analytics.
    void report(const std::string& event) override;
    void report(const std::string& event, const Parameters& parameters) override;

    const std::filesystem::path& path() const { return path_; }

private:
    void writeLine(const std::string& line);

    std::filesystem::path path_;
    std::ofstream out_;
    bool failing_ = false;
};

} // namespace turf

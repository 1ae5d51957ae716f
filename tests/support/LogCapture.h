#pragma once
// Records the diagnostic log for the length of a scope, with standard error muted, and
// puts both back when the scope ends, even when an assertion ends the test early (a sink
// left behind would write into the dead test's locals).

#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Log.h"

namespace turf::test {

class LogCapture {
public:
    struct Line {
        log::Level level;
        std::string text;
    };

    LogCapture() : wasMuted_(log::isMuted()) {
        log::setMuted(true);
        log::setSink([this](log::Level level, std::string_view text) {
            lines_.push_back({level, std::string(text)});
        });
    }
    ~LogCapture() {
        log::setSink({});
        log::setMuted(wasMuted_);
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<Line>& lines() const { return lines_; }
    // The texts of the lines logged at `level`, in order.
    std::vector<std::string> at(log::Level level) const {
        std::vector<std::string> out;
        for (const Line& line : lines_) {
            if (line.level == level) {
                out.push_back(line.text);
            }
        }
        return out;
    }
    // Warnings and errors: what a clean run logs none of.
    std::vector<std::string> complaints() const {
        std::vector<std::string> out = at(log::Level::Warning);
        for (std::string& error : at(log::Level::Error)) {
            out.push_back(std::move(error));
        }
        return out;
    }
    void clear() { lines_.clear(); }

private:
    bool wasMuted_;
    std::vector<Line> lines_;
};

} // namespace turf::test

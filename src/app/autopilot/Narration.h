#pragma once

#include <string>

#include "platform/base/Log.h"

namespace turf {

// What the autopilot does, as "autopilot: ..." log lines; a line is written once until a
// different one comes, so a decision held over many frames reads as one line.
class Narration {
public:
    void say(const std::string& line) {
        if (line != last_) {
            log::info("autopilot: " + line);
            last_ = line;
        }
    }

private:
    std::string last_;
};

} // namespace turf

#pragma once

#include <stdexcept>
#include <string>

namespace turf {

// A fault in an animation controller file. It names the file and the entry (for example
// "Base Layer.EnemyAttack.events[1].time"), so that the message alone says what to fix.
class ControllerLoadError : public std::runtime_error {
public:
    ControllerLoadError(const std::string& file, const std::string& entry, const std::string& message)
        : std::runtime_error(file + (entry.empty() ? "" : ": " + entry) + ": " + message), file_(file),
          entry_(entry) {}

    const std::string& file() const { return file_; }
    const std::string& entry() const { return entry_; }

private:
    std::string file_, entry_;
};

} // namespace turf

#pragma once

namespace turf {

// While it lives, whatever the process writes to stderr goes nowhere: for the calls into
// system libraries that print their own diagnostics while they probe for devices and
// displays, where the engine reports the outcome itself. Main thread, short scopes only.
class QuietStderr {
public:
    QuietStderr();
    ~QuietStderr();
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

private:
    int saved_; // the real stderr, or -1 when it could not be put aside
};

} // namespace turf

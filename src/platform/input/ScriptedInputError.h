#pragma once

#include <stdexcept>
#include <string>

namespace turf {

// A fault in a scripted input file, found when it is loaded. The message starts with
// "file:line:" so that it alone says what to fix.
class ScriptedInputError : public std::runtime_error {
public:
    ScriptedInputError(const std::string& file, int line, const std::string& message)
        : std::runtime_error(file + ":" + std::to_string(line) + ": " + message), file_(file), line_(line) {}

    const std::string& file() const { return file_; }
    int line() const { return line_; } // 1-based; 0 when the file itself cannot be read

private:
    std::string file_;
    int line_;
};

} // namespace turf

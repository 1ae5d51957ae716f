#pragma once
// The diagnostic log: plain lines and warnings, written to standard error.
// Tests may attach a sink to read what was logged.

#include <functional>
#include <string>
#include <string_view>

namespace turf::log {

enum class Level { Info, Warning, Error };

void info(std::string_view line);
void warning(std::string_view line);
void error(std::string_view line);

using Sink = std::function<void(Level, std::string_view)>;
// Replaces the extra sink (empty to remove it); standard error is always written unless muted.
void setSink(Sink sink);
void setMuted(bool muted);
bool isMuted();

} // namespace turf::log

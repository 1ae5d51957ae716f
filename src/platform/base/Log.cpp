/*
 * Each level goes through one function, which prints to standard error unless muted and then hands
 * the line, without its prefix, to the sink if one is set.
 */
#include "platform/base/Log.h"

#include <cstdio>

namespace turf::log {
namespace {
// Built on first use, so logging works even while other static objects are being constructed.
Sink& sink() {
    static Sink s;
    return s;
}
bool& muted() {
    static bool m = false;
    return m;
}

void write(Level level, std::string_view line) {
    if (!muted()) {
        const char* prefix = level == Level::Warning ? "warning: " : level == Level::Error ? "error: " : "";
        // A string_view need not end in a zero byte, so its length is passed along.
        std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(line.size()), line.data());
    }
    if (sink()) {
        sink()(level, line);
    }
}
} // namespace

void info(std::string_view line) {
    write(Level::Info, line);
}
void warning(std::string_view line) {
    write(Level::Warning, line);
}
void error(std::string_view line) {
    write(Level::Error, line);
}
void setSink(Sink s) {
    sink() = std::move(s);
}
void setMuted(bool m) {
    muted() = m;
}
bool isMuted() {
    return muted();
}

} // namespace turf::log

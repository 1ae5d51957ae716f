#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/scene/WallClock.h"

namespace turf {

class KeyValueStore;

// Date-times kept in the store as text in the universal sortable pattern
// "yyyy-MM-dd HH:mm:ssZ": UTC, whole seconds, years 0000 to 9999. They are read as whole
// seconds too, which spans any of those years (nanosecond clock times reach only a few
// centuries around 1970).
class Utills {
public:
    using Seconds = std::chrono::sys_seconds;

    // Writes `value` (a UTC time; fractions of a second are dropped) under `key`.
    static void SaveDatetime(KeyValueStore& store, const std::string& key, WallClock::TimePoint value);
    // The time stored under `key`; `defaultValue` when the key is absent or its text is
    // not a date-time in the pattern (which also logs a warning naming the key).
    static Seconds GetDateTime(const KeyValueStore& store, const std::string& key, Seconds defaultValue);

    static std::string Format(Seconds value);
    // Exactly the pattern, with a real calendar date and time of day; nothing else.
    static std::optional<Seconds> Parse(std::string_view text);
};

} // namespace turf

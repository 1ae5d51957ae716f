/*
 * Converts between UTC times and fixed-width text, and keeps that text in the key-value store.
 * Saving floors the clock time to whole seconds and passes it to Format; reading goes through
 * Parse, which checks the shape first, then cuts out the numbers by position, then checks their
 * ranges. Format and Parse must agree on the layout, or saved times fall back to the default when
 * read.
 */
#include "game/economy/Utills.h"

#include <charconv>
#include <cstdio>

#include "platform/base/Log.h"
#include "platform/store/KeyValueStore.h"

namespace turf {

namespace {

using namespace std::chrono;

constexpr std::string_view kPattern = "dddd-dd-dd dd:dd:ddZ"; // d: a decimal digit

// The size check comes first because the loop indexes kPattern with positions of text.
bool fitsPattern(std::string_view text) {
    if (text.size() != kPattern.size()) {
        return false;
    }
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool digit = text[i] >= '0' && text[i] <= '9';
        if (kPattern[i] == 'd' ? !digit : text[i] != kPattern[i]) {
            return false;
        }
    }
    return true;
}

int field(std::string_view text, std::size_t at, std::size_t length) {
    int value = 0;
    // The result code is not looked at: fitsPattern has already proved these characters to be
    // digits. At 5 with length 2, "2024-05-01 13:45:00Z" gives 5.
    std::from_chars(text.data() + at, text.data() + at + length, value);
    return value;
}

} // namespace

std::string Utills::Format(Seconds value) {
    // Floor, not truncation, keeps times before 1970 right: one second before the epoch becomes
    // day 1969-12-31 with 23:59:59 left over, never a negative time of day.
    const auto day = floor<days>(value);
    const year_month_day date(day);
    const hh_mm_ss time(value - day);
    char text[32];
    // A year above 9999 would print five digits, and Parse would then refuse the text for its
    // length.
    std::snprintf(text, sizeof text, "%04d-%02u-%02u %02d:%02d:%02dZ", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<int>(time.hours().count()), static_cast<int>(time.minutes().count()),
                  static_cast<int>(time.seconds().count()));
    return text;
}

std::optional<Utills::Seconds> Utills::Parse(std::string_view text) {
    if (!fitsPattern(text)) {
        return std::nullopt;
    }
    const year_month_day date{year(field(text, 0, 4)), month(static_cast<unsigned>(field(text, 5, 2))),
                              day(static_cast<unsigned>(field(text, 8, 2)))};
    const int h = field(text, 11, 2);
    const int m = field(text, 14, 2);
    const int s = field(text, 17, 2);
    // The date must be checked before sys_days, which would quietly turn 2023-02-29 into 1 March.
    // An hour of 24 and a second of 60 are refused too.
    if (!date.ok() || h > 23 || m > 59 || s > 59) {
        return std::nullopt;
    }
    return Seconds(sys_days(date) + hours(h) + minutes(m) + seconds(s));
}

void Utills::SaveDatetime(KeyValueStore& store, const std::string& key, WallClock::TimePoint value) {
    store.setString(key, Format(floor<seconds>(value)));
}

Utills::Seconds Utills::GetDateTime(const KeyValueStore& store, const std::string& key,
                                    Seconds defaultValue) {
    // An absent key is an ordinary case and stays silent; only text that is present but unreadable
    // reaches the warning.
    if (!store.hasKey(key)) {
        return defaultValue;
    }
    const std::string text = store.getString(key);
    if (const auto parsed = Parse(text)) {
        return *parsed;
    }
    log::warning("\"" + key + "\" holds '" + text + "', which is not a date-time like 2024-05-01 13:45:00Z");
    return defaultValue;
}

} // namespace turf

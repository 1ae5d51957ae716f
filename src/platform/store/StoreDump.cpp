#include "platform/store/StoreDump.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <ostream>

#include <nlohmann/json.hpp>

namespace turf {
namespace {

// Save data is not guaranteed to be UTF-8; a dump must not throw on it.
std::string jsonText(const nlohmann::json& value) {
    return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// The float's shortest decimal text, read back as a double, so the line shows 0.1
// for 0.1f rather than the 0.10000000149011612 that the widened value would print.
nlohmann::json floatValue(float value) {
    if (!std::isfinite(value)) {
        return nullptr;
    }
    char buffer[32];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
    double widened = 0.0;
    std::from_chars(buffer, written.ptr, widened);
    return widened;
}

} // namespace

std::string storeDumpLine(const KeyValueStore::Entry& entry) {
    const nlohmann::json value = std::visit(
        [](const auto& v) -> nlohmann::json {
            if constexpr (std::is_same_v<std::decay_t<decltype(v)>, float>) {
                return floatValue(v);
            } else {
                return v;
            }
        },
        entry.value);
    // Written out by hand: a JSON object would sort its members by name.
    return R"({"key": )" + jsonText(entry.key) + R"(, "type": ")" + std::string(typeName(entry.type)) +
           R"(", "value": )" + jsonText(value) + "}";
}

void dumpStore(const KeyValueStore& store, std::ostream& out) {
    dumpStore(store.entries(), out);
}

void dumpStore(std::vector<KeyValueStore::Entry> entries, std::ostream& out) {
    // Stores list their entries in this order already; sorting keeps the dump right for any.
    std::stable_sort(
        entries.begin(), entries.end(),
        [](const KeyValueStore::Entry& a, const KeyValueStore::Entry& b) { return a.key < b.key; });
    for (const auto& entry : entries) {
        out << storeDumpLine(entry) << '\n';
    }
}

} // namespace turf

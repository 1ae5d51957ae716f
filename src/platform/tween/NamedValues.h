#pragma once
// Lookups in a fixed table of (value, name) pairs, for the enums scene files name.

#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace turf::detail {

template <class E, class Table>
std::string_view nameOf(const Table& table, E value, std::string_view fallback) {
    for (const auto& [v, name] : table) {
        if (v == value) {
            return name;
        }
    }
    return fallback;
}

template <class E, class Table> std::optional<E> valueNamed(const Table& table, std::string_view name) {
    for (const auto& [v, known] : table) {
        if (known == name) {
            return v;
        }
    }
    return std::nullopt;
}

// "A, B, C": every name of the table, for error messages.
template <class Table> std::string allNames(const Table& table) {
    std::string out;
    for (const auto& entry : table) {
        if (!out.empty()) {
            out += ", ";
        }
        out += entry.second;
    }
    return out;
}

} // namespace turf::detail

#pragma once
// Reading the game's JSON data (scenes, templates, controllers, input lines, render
// assets). Everything goes through here so that a number out of range, a wrong type or
// a document nested too deep is a plain error with a reason, never a library exception
// or a stack overflow further on.

#include <istream>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace turf {

// Deepest nesting of arrays and objects a data file may have. Readers walk documents
// recursively; refusing deeper ones while parsing keeps that recursion bounded.
inline constexpr int kMaxJsonDepth = 256;

// Why a JSON document could not be read: the line (1-based; 0 when unknown), where in the
// document (for example "objects[0].position[1]"; empty at the top) and what is wrong.
// The message does not name the file; callers add that.
class JsonError : public std::runtime_error {
public:
    JsonError(int line, std::string where, const std::string& reason)
        : std::runtime_error(compose(line, where, reason)), line_(line), where_(std::move(where)),
          reason_(reason) {}

    int line() const { return line_; }
    const std::string& where() const { return where_; }
    const std::string& reason() const { return reason_; }

private:
    static std::string compose(int line, const std::string& where, const std::string& reason) {
        std::string s = line > 0 ? "line " + std::to_string(line) + ": " : "";
        if (!where.empty()) {
            s += "at " + where + ": ";
        }
        return s + reason;
    }
    int line_;
    std::string where_;
    std::string reason_;
};

// One whole document. Throws JsonError: not valid JSON, a number too large for any type
// ("1e999"), or arrays and objects nested deeper than kMaxJsonDepth.
nlohmann::json parseJson(std::istream& in);
nlohmann::json parseJson(std::string_view text);
// A whole file; throws JsonError as parseJson, or when the file cannot be opened.
nlohmann::json readJsonFile(const std::string& path);

// How deep arrays and objects nest inside `value` (0 for a number, string, ...), counted
// no further than `limit + 1`, so a caller can refuse anything deeper than `limit`.
int jsonDepth(const nlohmann::json& value, int limit);

// The integer `value` holds when it is one and lies in [min, max]; nothing otherwise.
// Integral floats (2.0) do not count.
std::optional<long long> integerIn(const nlohmann::json& value, long long min, long long max);

// The number `value` holds when it is one and fits a float (magnitude at most about
// 3.4e38); nothing otherwise.
std::optional<float> floatIn(const nlohmann::json& value);

} // namespace turf

#include "platform/scenefile/QuickJsonParser.h"

#include <cstdint>
#include <simdjson.h>

#include "platform/scenefile/JsonFile.h"

namespace turf {

namespace {

using Json = nlohmann::json;
using simdjson::dom::element;
using simdjson::dom::element_type;

// nlohmann reads a number without a fraction or exponent as unsigned when it has no
// minus sign; simdjson keeps every integer that fits in int64 signed.
bool convertNumber(const element& value, Json& out) {
    switch (value.type()) {
    case element_type::INT64: {
        const std::int64_t n = value.get_int64().value_unsafe();
        out = n >= 0 ? Json(static_cast<std::uint64_t>(n)) : Json(n);
        return true;
    }
    case element_type::UINT64:
        out = value.get_uint64().value_unsafe();
        return true;
    default:
        out = value.get_double().value_unsafe();
        return true;
    }
}

// nlohmann reads "-0" as a signed integer and "0" as unsigned; simdjson gives both as
// the same int64. Text with a negative integer zero anywhere (even inside a string, which
// only costs the quick path) goes to the library.
bool hasNegativeIntegerZero(std::string_view text) {
    for (std::size_t at = text.find("-0"); at != std::string_view::npos; at = text.find("-0", at + 2)) {
        const char next = at + 2 < text.size() ? text[at + 2] : ' ';
        if (next != '.' && next != 'e' && next != 'E') {
            return true;
        }
    }
    return false;
}

bool convert(const element& value, Json& out, int depth) {
    switch (value.type()) {
    case element_type::OBJECT: {
        if (depth + 1 >= kMaxJsonDepth) {
            return false;
        }
        out = Json::object();
        simdjson::dom::object fields;
        if (value.get(fields) != simdjson::SUCCESS) {
            return false;
        }
        for (const auto field : fields) {
            // A repeated key keeps its last value, as the library's own parser does.
            Json& slot = out[std::string(field.key)];
            if (!convert(field.value, slot, depth + 1)) {
                return false;
            }
        }
        return true;
    }
    case element_type::ARRAY: {
        if (depth + 1 >= kMaxJsonDepth) {
            return false;
        }
        out = Json::array();
        simdjson::dom::array items;
        if (value.get(items) != simdjson::SUCCESS) {
            return false;
        }
        for (const element item : items) {
            out.push_back(nullptr);
            if (!convert(item, out.back(), depth + 1)) {
                return false;
            }
        }
        return true;
    }
    case element_type::STRING:
        out = std::string(value.get_string().value_unsafe());
        return true;
    case element_type::BOOL:
        out = value.get_bool().value_unsafe();
        return true;
    case element_type::NULL_VALUE:
        out = nullptr;
        return true;
    default:
        return convertNumber(value, out);
    }
}

} // namespace

std::optional<Json> QuickJsonParser::parse() const {
    if (hasNegativeIntegerZero(text_)) {
        return std::nullopt;
    }
    simdjson::dom::parser parser;
    element root;
    if (parser.parse(text_.data(), text_.size()).get(root) != simdjson::SUCCESS) {
        return std::nullopt;
    }
    Json out;
    if (!convert(root, out, 0)) {
        return std::nullopt;
    }
    return out;
}

} // namespace turf

#pragma once
// A quick reader for well-formed JSON, used before nlohmann's parser: the library's lexer
// keeps a copy of every token for its error messages and reads a character at a time
// through an adapter, which on the city's scene was a fifth of the load. This one tokenises
// with simdjson and builds the same nlohmann document. It gives up (returns nothing) on
// anything simdjson refuses and on what the two libraries would read differently (deep
// nesting, a negative zero); parseJson then reads the text with nlohmann, which also words
// the errors.

#include <optional>
#include <string_view>

#include <nlohmann/json.hpp>

namespace turf {

class QuickJsonParser {
public:
    explicit QuickJsonParser(std::string_view text) : text_(text) {}

    // The document, or nothing when the text needs nlohmann's parser.
    std::optional<nlohmann::json> parse() const;

private:
    std::string_view text_;
};

} // namespace turf

#pragma once
// A quick reader for well-formed JSON, used before the library's parser. The library's
// lexer keeps a copy of every token for its error messages and reads a character at a
// time through an adapter; on the city's scene that was a fifth of the load. This one
// gives up (returns nothing) on anything wrong or unusual: bytes outside ASCII (which
// need checking as UTF-8), integers that may not fit 64 bits, numbers a double cannot
// hold, deep nesting. parseJson then reads the text with the library, which also
// words the errors. Whatever this accepts, it reads into exactly the library's document.

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace turf {

class QuickJsonParser {
public:
    explicit QuickJsonParser(std::string_view text) : at_(text.data()), end_(text.data() + text.size()) {}

    // The document, or nothing when the text needs the library's parser.
    std::optional<nlohmann::json> parse();

private:
    bool value(nlohmann::json& out, int depth);
    bool object(nlohmann::json& out, int depth);
    bool array(nlohmann::json& out, int depth);
    // Past the opening bracket; true when the closing one follows at once (and past it).
    bool opensEmpty(char close);
    // After an item: a comma, or the closing bracket (then `closed`); false for anything else.
    bool afterItem(char close, bool& closed);
    bool string(std::string& out);
    bool escape(std::string& out);
    bool unicodeEscape(std::string& out);
    bool hex4(unsigned& code);
    bool number(nlohmann::json& out);
    bool literal(std::string_view word);
    bool digitHere() const;
    void skipDigits();
    void skipSpace();

    const char* at_;
    const char* end_;
};

} // namespace turf

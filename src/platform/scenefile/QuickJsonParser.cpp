#include "platform/scenefile/QuickJsonParser.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "platform/scenefile/JsonFile.h"

namespace turf {

namespace {

using Json = nlohmann::json;

void appendUtf8(std::string& out, unsigned code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

} // namespace

std::optional<Json> QuickJsonParser::parse() {
    Json root;
    skipSpace();
    if (!value(root, 0)) {
        return std::nullopt;
    }
    skipSpace();
    if (at_ != end_) {
        return std::nullopt;
    }
    return root;
}

bool QuickJsonParser::value(Json& out, int depth) {
    if (at_ == end_) {
        return false;
    }
    switch (*at_) {
    case '{':
        return depth + 1 < kMaxJsonDepth && object(out, depth + 1);
    case '[':
        return depth + 1 < kMaxJsonDepth && array(out, depth + 1);
    case '"': {
        std::string text;
        if (!string(text)) {
            return false;
        }
        out = std::move(text);
        return true;
    }
    case 't':
        out = true;
        return literal("true");
    case 'f':
        out = false;
        return literal("false");
    case 'n':
        out = nullptr;
        return literal("null");
    default:
        return number(out);
    }
}

bool QuickJsonParser::object(Json& out, int depth) {
    out = Json::object();
    auto& members = out.get_ref<Json::object_t&>();
    if (opensEmpty('}')) {
        return true;
    }
    std::string key;
    for (;;) {
        skipSpace();
        key.clear();
        if (at_ == end_ || *at_ != '"' || !string(key)) {
            return false;
        }
        skipSpace();
        if (at_ == end_ || *at_ != ':') {
            return false;
        }
        ++at_;
        skipSpace();
        // A repeated name keeps its last value, as with the library.
        bool closed = false;
        if (!value(members[std::move(key)], depth) || !afterItem('}', closed)) {
            return false;
        }
        if (closed) {
            return true;
        }
    }
}

bool QuickJsonParser::array(Json& out, int depth) {
    out = Json::array();
    auto& items = out.get_ref<Json::array_t&>();
    if (opensEmpty(']')) {
        return true;
    }
    for (;;) {
        skipSpace();
        bool closed = false;
        if (!value(items.emplace_back(), depth) || !afterItem(']', closed)) {
            return false;
        }
        if (closed) {
            return true;
        }
    }
}

bool QuickJsonParser::opensEmpty(char close) {
    ++at_;
    skipSpace();
    if (at_ != end_ && *at_ == close) {
        ++at_;
        return true;
    }
    return false;
}

bool QuickJsonParser::afterItem(char close, bool& closed) {
    skipSpace();
    if (at_ == end_ || (*at_ != close && *at_ != ',')) {
        return false;
    }
    closed = *at_++ == close;
    return true;
}

bool QuickJsonParser::string(std::string& out) {
    ++at_;
    const char* run = at_;
    while (at_ != end_) {
        const auto c = static_cast<unsigned char>(*at_);
        if (c == '"') {
            out.append(run, at_);
            ++at_;
            return true;
        }
        if (c < 0x20 || c >= 0x80) {
            return false; // control characters are errors; other bytes need checking as UTF-8
        }
        if (c == '\\') {
            out.append(run, at_);
            ++at_;
            if (!escape(out)) {
                return false;
            }
            run = at_;
            continue;
        }
        ++at_;
    }
    return false;
}

bool QuickJsonParser::escape(std::string& out) {
    if (at_ == end_) {
        return false;
    }
    switch (*at_++) {
    case '"':
        out += '"';
        return true;
    case '\\':
        out += '\\';
        return true;
    case '/':
        out += '/';
        return true;
    case 'b':
        out += '\b';
        return true;
    case 'f':
        out += '\f';
        return true;
    case 'n':
        out += '\n';
        return true;
    case 'r':
        out += '\r';
        return true;
    case 't':
        out += '\t';
        return true;
    case 'u':
        return unicodeEscape(out);
    default:
        return false;
    }
}

bool QuickJsonParser::unicodeEscape(std::string& out) {
    unsigned code = 0;
    if (!hex4(code) || (code >= 0xDC00 && code <= 0xDFFF)) {
        return false; // a low surrogate must follow a high one
    }
    if (code >= 0xD800 && code <= 0xDBFF) {
        unsigned low = 0;
        if (end_ - at_ < 2 || at_[0] != '\\' || at_[1] != 'u') {
            return false;
        }
        at_ += 2;
        if (!hex4(low) || low < 0xDC00 || low > 0xDFFF) {
            return false;
        }
        code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
    }
    appendUtf8(out, code);
    return true;
}

bool QuickJsonParser::hex4(unsigned& code) {
    if (end_ - at_ < 4) {
        return false;
    }
    for (int i = 0; i < 4; ++i) {
        const char c = *at_++;
        unsigned digit = 0;
        if (c >= '0' && c <= '9') {
            digit = static_cast<unsigned>(c - '0');
        } else if (c >= 'a' && c <= 'f') {
            digit = static_cast<unsigned>(c - 'a' + 10);
        } else if (c >= 'A' && c <= 'F') {
            digit = static_cast<unsigned>(c - 'A' + 10);
        } else {
            return false;
        }
        code = code * 16 + digit;
    }
    return true;
}

bool QuickJsonParser::number(Json& out) {
    const char* start = at_;
    const bool negative = at_ != end_ && *at_ == '-';
    if (negative) {
        ++at_;
    }
    if (!digitHere()) {
        return false;
    }
    if (*at_ == '0') {
        ++at_;
    } else {
        skipDigits();
    }
    const char* integerEnd = at_;
    bool fraction = false;
    if (at_ != end_ && *at_ == '.') {
        fraction = true;
        ++at_;
        if (!digitHere()) {
            return false;
        }
        skipDigits();
    }
    if (at_ != end_ && (*at_ == 'e' || *at_ == 'E')) {
        fraction = true;
        ++at_;
        if (at_ != end_ && (*at_ == '+' || *at_ == '-')) {
            ++at_;
        }
        if (!digitHere()) {
            return false;
        }
        skipDigits();
    }
    if (!fraction) {
        const char* digits = start + (negative ? 1 : 0);
        if (integerEnd - digits > 18) {
            return false; // may not fit 64 bits
        }
        std::int64_t v = 0;
        for (const char* d = digits; d != integerEnd; ++d) {
            v = v * 10 + (*d - '0');
        }
        if (negative) {
            out = static_cast<Json::number_integer_t>(-v);
        } else {
            out = static_cast<Json::number_unsigned_t>(v);
        }
        return true;
    }
    // The library's conversion, so the same text gives the same double.
    char text[64];
    const auto length = static_cast<std::size_t>(at_ - start);
    if (length >= sizeof text) {
        return false;
    }
    std::memcpy(text, start, length);
    text[length] = '\0';
    char* parsedEnd = nullptr;
    const double v = std::strtod(text, &parsedEnd);
    if (parsedEnd != text + length || !std::isfinite(v)) {
        return false;
    }
    out = v;
    return true;
}

bool QuickJsonParser::literal(std::string_view word) {
    if (static_cast<std::size_t>(end_ - at_) < word.size() || std::string_view(at_, word.size()) != word) {
        return false;
    }
    at_ += word.size();
    return true;
}

bool QuickJsonParser::digitHere() const {
    return at_ != end_ && *at_ >= '0' && *at_ <= '9';
}

void QuickJsonParser::skipDigits() {
    while (digitHere()) {
        ++at_;
    }
}

void QuickJsonParser::skipSpace() {
    while (at_ != end_ && (*at_ == ' ' || *at_ == '\n' || *at_ == '\r' || *at_ == '\t')) {
        ++at_;
    }
}

} // namespace turf

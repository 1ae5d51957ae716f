#include "platform/scenefile/JsonFile.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>
#include <vector>

#include "platform/scenefile/QuickJsonParser.h"

namespace turf {

namespace {

using Json = nlohmann::json;

// Builds the document like the library's own parser, but refuses deep nesting before it
// happens and says where a fault is (the library reports an overflowing number without
// any position).
class BoundedBuilder final : public nlohmann::json_sax<Json> {
public:
    BoundedBuilder(Json& root, std::string_view text) : root_(root), text_(text) {}

    bool null() override { return put(nullptr); }
    bool boolean(bool v) override { return put(v); }
    bool number_integer(number_integer_t v) override { return put(v); }
    bool number_unsigned(number_unsigned_t v) override { return put(v); }
    bool number_float(number_float_t v, const string_t&) override { return put(v); }
    bool string(string_t& v) override { return put(std::move(v)); }
    bool binary(binary_t& v) override { return put(Json::binary(std::move(v))); }

    bool start_object(std::size_t) override { return open(Json::object()); }
    bool start_array(std::size_t) override { return open(Json::array()); }
    bool key(string_t& name) override {
        Frame& top = open_.back();
        top.key = name;
        top.slot = &(*top.node)[name];
        return true;
    }
    bool end_object() override { return close(); }
    bool end_array() override { return close(); }

    bool parse_error(std::size_t position, const std::string& token, const Json::exception& e) override {
        std::string reason = e.what();
        if (e.id == 406) {
            reason = "the number " + token + " is too large";
        } else if (const auto colon = reason.find(": "); colon != std::string::npos) {
            // Drop the library's tag and its own position: "[json.exception...] parse error at ...: ".
            reason = "not valid JSON: " + reason.substr(colon + 2);
        }
        throw JsonError(lineAt(position), where(), reason);
    }

private:
    struct Frame {
        Json* node;
        std::string key;      // objects: the member being read
        Json* slot = nullptr; // objects: where that member's value goes
    };

    Json& place(Json value) {
        if (open_.empty()) {
            root_ = std::move(value);
            return root_;
        }
        Frame& top = open_.back();
        if (top.node->is_array()) {
            top.node->push_back(std::move(value));
            return top.node->back();
        }
        *top.slot = std::move(value);
        return *top.slot;
    }
    template <class V> bool put(V&& value) {
        place(Json(std::forward<V>(value)));
        memberDone();
        return true;
    }
    bool open(Json container) {
        if (open_.size() >= static_cast<std::size_t>(kMaxJsonDepth)) {
            throw JsonError(0, where(),
                            "arrays and objects nest deeper than " + std::to_string(kMaxJsonDepth) +
                                " levels");
        }
        Json& node = place(std::move(container));
        open_.push_back({&node, {}, nullptr});
        return true;
    }
    bool close() {
        open_.pop_back();
        memberDone();
        return true;
    }
    // A finished member no longer says where the reader is.
    void memberDone() {
        if (!open_.empty()) {
            open_.back().key.clear();
        }
    }

    int lineAt(std::size_t position) const {
        const auto end = text_.begin() + static_cast<std::ptrdiff_t>(std::min(position, text_.size()));
        return 1 + static_cast<int>(std::count(text_.begin(), end, '\n'));
    }
    // The open members and items, outermost first, the first few only.
    std::string where() const {
        constexpr std::size_t kShown = 8;
        std::string path;
        for (std::size_t i = 0; i < open_.size() && i < kShown; ++i) {
            const Frame& f = open_[i];
            if (f.node->is_array()) {
                // An open item is already in its list; the innermost list is still reading its next one.
                const bool innermost = i + 1 == open_.size();
                const std::size_t index = innermost || f.node->empty() ? f.node->size() : f.node->size() - 1;
                path += "[" + std::to_string(index) + "]";
            } else if (!f.key.empty()) {
                path += (path.empty() ? "" : ".") + f.key;
            }
        }
        return open_.size() > kShown ? path + "..." : path;
    }

    Json& root_;
    std::string_view text_;
    std::vector<Frame> open_;
};

} // namespace

nlohmann::json parseJson(std::string_view text) {
    if (auto quick = QuickJsonParser(text).parse()) {
        return std::move(*quick);
    }
    Json root;
    BoundedBuilder builder(root, text);
    Json::sax_parse(text, &builder);
    return root;
}

nlohmann::json parseJson(std::istream& in) {
    // Through the stream buffer, which copies in blocks: a character at a time took a
    // sixth as long as the parse.
    std::ostringstream text;
    text << in.rdbuf();
    return parseJson(std::string_view(text.view()));
}

nlohmann::json readJsonFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw JsonError(0, "", "cannot open " + path);
    }
    return parseJson(in);
}

int jsonDepth(const nlohmann::json& value, int limit) {
    if (!value.is_structured()) {
        return 0;
    }
    if (limit < 0) {
        return 1; // already deeper than asked about; no need to look further
    }
    int deepest = 0;
    for (const auto& item : value) {
        deepest = std::max(deepest, jsonDepth(item, limit - 1));
        if (deepest > limit) {
            break;
        }
    }
    return deepest + 1;
}

std::optional<long long> integerIn(const nlohmann::json& value, long long min, long long max) {
    if (value.is_number_unsigned()) {
        const auto v = value.get<unsigned long long>();
        if (max >= 0 && v <= static_cast<unsigned long long>(max) && static_cast<long long>(v) >= min) {
            return static_cast<long long>(v);
        }
        return std::nullopt;
    }
    if (value.is_number_integer()) {
        const auto v = value.get<long long>();
        if (v >= min && v <= max) {
            return v;
        }
    }
    return std::nullopt;
}

std::optional<float> floatIn(const nlohmann::json& value) {
    if (!value.is_number()) {
        return std::nullopt;
    }
    const double v = value.get<double>();
    if (std::abs(v) > static_cast<double>(std::numeric_limits<float>::max())) {
        return std::nullopt;
    }
    return static_cast<float>(v);
}

} // namespace turf

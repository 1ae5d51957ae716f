/*
 * Checks the JSON value of a scene field and converts it, while the file is parsed, into a setter
 * that later writes the typed result. Each parse here ends in codec::constant, whose setter holds
 * a copy of the finished value and ignores the instance context, so one parse can serve many
 * instances. Bad input goes to ctx.fail, which throws and never returns, so the code after a check
 * relies on it having passed. Object references are only split and checked here; the Ref codec
 * looks up the object itself when its setter runs.
 */
#include "platform/scenefile/FieldCodec.h"

#include <cmath>
#include <limits>

#include "platform/scenefile/JsonFile.h"

namespace turf {
namespace codec {

// Accepts integers as well as decimals, so 2 and 2.0 give the same float. The range test happens
// in floatIn, before the double is narrowed.
float number(const nlohmann::json& v, const ParseContext& ctx) {
    if (!v.is_number()) {
        ctx.fail("expected a number");
    }
    const auto value = floatIn(v);
    if (!value) {
        ctx.fail("the number is too large (at most 3.4e38 either way)");
    }
    return *value;
}

// The length must match exactly; nothing is padded or dropped. A bad item is reported under the
// field's own name, because the index is not added to ctx.field as the std::vector codec does.
static std::vector<float> numbers(const nlohmann::json& v, const ParseContext& ctx, std::size_t count) {
    if (!v.is_array() || v.size() != count) {
        ctx.fail("expected a list of " + std::to_string(count) + " numbers");
    }
    std::vector<float> out;
    for (const auto& item : v) {
        out.push_back(number(item, ctx));
    }
    return out;
}

Vec3 vec3(const nlohmann::json& v, const ParseContext& ctx) {
    const auto n = numbers(v, ctx, 3);
    return {n[0], n[1], n[2]};
}

ObjectRef objectRef(const nlohmann::json& v, const ParseContext& ctx) {
    // The size test refuses a bare "@" and also keeps the [0] access within the text.
    if (!v.is_string() || v.get<std::string>().size() < 2 || v.get<std::string>()[0] != '@') {
        ctx.fail("expected an object reference \"@id\" (or \"@id#ComponentType\") or null");
    }
    const std::string text = v.get<std::string>().substr(1);
    ObjectRef ref;
    const auto hash = text.find('#');
    // Without a '#', find gives npos and substr takes the whole text. "@door#Health" splits into
    // id "door" and type name "Health".
    ref.id = text.substr(0, hash);
    if (hash != std::string::npos) {
        ref.typeName = text.substr(hash + 1);
        // Calling an empty std::function would throw bad_function_call; skipping it leaves the
        // type unset, which is then reported as unknown.
        if (ctx.typeByName) {
            ref.type = ctx.typeByName(ref.typeName);
        }
        if (!ref.type) {
            ctx.fail("unknown component type '" + ref.typeName + "'");
        }
    }
    // The ids are collected before fields are parsed, so a reference may point to an object
    // further down the file.
    if (!ctx.ids.contains(ref.id)) {
        ctx.fail("no object with id '" + ref.id + "' in this file");
    }
    return ref;
}

// Any "#Type" part is still checked, then dropped.
std::string objectId(const nlohmann::json& v, const ParseContext& ctx) {
    return objectRef(v, ctx).id;
}

} // namespace codec

codec::Apply<int> FieldCodec<int>::parse(const nlohmann::json& v, ParseContext& ctx) {
    constexpr long long kMin = std::numeric_limits<int>::min();
    constexpr long long kMax = std::numeric_limits<int>::max();
    if (const auto value = integerIn(v, kMin, kMax)) {
        return codec::constant(static_cast<int>(*value));
    }
    // Whole numbers written with a decimal point (2.0) count.
    const bool whole = v.is_number_float() && std::floor(v.get<double>()) == v.get<double>();
    // An integer outside the int range, such as 3000000000, passes this test and gets the range
    // message below; 2.5 stops here.
    if (!v.is_number_integer() && !whole) {
        ctx.fail("expected an integer");
    }
    const double value = v.get<double>();
    // Must come before the cast, since converting a double that int cannot hold is undefined
    // behaviour.
    if (value < static_cast<double>(kMin) || value > static_cast<double>(kMax)) {
        ctx.fail("expected an integer from -2147483648 to 2147483647");
    }
    return codec::constant(static_cast<int>(value));
}

codec::Apply<float> FieldCodec<float>::parse(const nlohmann::json& v, ParseContext& ctx) {
    return codec::constant(codec::number(v, ctx));
}

codec::Apply<bool> FieldCodec<bool>::parse(const nlohmann::json& v, ParseContext& ctx) {
    if (!v.is_boolean()) {
        ctx.fail("expected true or false");
    }
    return codec::constant(v.get<bool>());
}

codec::Apply<std::string> FieldCodec<std::string>::parse(const nlohmann::json& v, ParseContext& ctx) {
    if (!v.is_string()) {
        ctx.fail("expected a string");
    }
    return codec::constant(v.get<std::string>());
}

codec::Apply<Vec2> FieldCodec<Vec2>::parse(const nlohmann::json& v, ParseContext& ctx) {
    const auto n = codec::numbers(v, ctx, 2);
    return codec::constant(Vec2(n[0], n[1]));
}

codec::Apply<Vec3> FieldCodec<Vec3>::parse(const nlohmann::json& v, ParseContext& ctx) {
    return codec::constant(codec::vec3(v, ctx));
}

codec::Apply<Vec4> FieldCodec<Vec4>::parse(const nlohmann::json& v, ParseContext& ctx) {
    const auto n = codec::numbers(v, ctx, 4);
    return codec::constant(Vec4(n[0], n[1], n[2], n[3]));
}

// Returns 0 to 15, or -1 for any other character.
static int hexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

codec::Apply<Color> FieldCodec<Color>::parse(const nlohmann::json& v, ParseContext& ctx) {
    if (v.is_string()) {
        const std::string s = v.get<std::string>();
        if ((s.size() != 7 && s.size() != 9) || s[0] != '#') {
            ctx.fail("expected a colour \"#rrggbb\", \"#rrggbbaa\" or [r, g, b(, a)]");
        }
        float channels[4] = {1, 1, 1, 1};
        // Two digits make one channel: in "#ff8000" the pair "80" is 8 * 16 + 0 = 128, or about
        // 0.502. Seven characters fill three channels and leave alpha at 1; nine fill all four.
        for (std::size_t i = 1, ch = 0; i + 1 < s.size(); i += 2, ++ch) {
            const int hi = hexDigit(s[i]);
            const int lo = hexDigit(s[i + 1]);
            if (hi < 0 || lo < 0) {
                ctx.fail("bad hexadecimal digit in colour");
            }
            channels[ch] = static_cast<float>(hi * 16 + lo) / 255.0f;
        }
        return codec::constant(Color{channels[0], channels[1], channels[2], channels[3]});
    }
    if (!v.is_array() || (v.size() != 3 && v.size() != 4)) {
        ctx.fail("expected a colour \"#rrggbb\", \"#rrggbbaa\" or [r, g, b(, a)]");
    }
    Color c;
    // List channels are stored as given, without the division by 255 used for hex digits.
    c.r = codec::number(v[0], ctx);
    c.g = codec::number(v[1], ctx);
    c.b = codec::number(v[2], ctx);
    c.a = v.size() == 4 ? codec::number(v[3], ctx) : 1.0f;
    return codec::constant(c);
}

codec::Apply<LayerMask> FieldCodec<LayerMask>::parse(const nlohmann::json& v, ParseContext& ctx) {
    if (v.is_number_integer()) {
        // The bits as a signed or an unsigned 32-bit number: -1 and 4294967295 are both every layer.
        const auto bits =
            integerIn(v, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::uint32_t>::max());
        if (!bits) {
            ctx.fail("a layer mask of bits must fit in 32 bits (-2147483648 to 4294967295)");
        }
        // The cast wraps modulo 2^32, so -2 becomes 4294967294: every layer except 0.
        return codec::constant(LayerMask{static_cast<std::uint32_t>(*bits)});
    }
    if (!v.is_array()) {
        ctx.fail("expected a layer mask: an integer of bits or a list of layer numbers 0-31");
    }
    LayerMask mask;
    for (const auto& item : v) {
        const auto layer = integerIn(item, 0, 31);
        if (!layer) {
            ctx.fail("layer numbers must be integers 0-31");
        }
        // Layers 0 and 3 set the bits 1 and 8; a repeated layer changes nothing. The unsigned 1u
        // keeps the shift well defined up to layer 31.
        mask.value |= 1u << *layer;
    }
    return codec::constant(mask);
}

} // namespace turf

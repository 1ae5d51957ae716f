/*
 * Turns the JSON strings of three UI enumerations into constant codec values. Each parser first
 * goes through name(), which rejects anything but a string, then looks for an exact,
 * case-sensitive match. A spelling that matches nothing is reported through the ParseContext
 * together with the accepted list.
 */
#include "platform/ui/UiCodecs.h"

namespace turf {

namespace {

// `expected` is only used to word the error, so callers pass the same list they use for unknown
// names.
std::string name(const nlohmann::json& v, ParseContext& ctx, const char* expected) {
    if (!v.is_string()) {
        ctx.fail(std::string("expected one of ") + expected);
    }
    return v.get<std::string>();
}

} // namespace

codec::Apply<Image::Type> FieldCodec<Image::Type>::parse(const nlohmann::json& v, ParseContext& ctx) {
    constexpr const char* kExpected = "\"simple\", \"filled\"";
    const std::string s = name(v, ctx, kExpected);
    if (s == "simple") {
        return codec::constant(Image::Type::Simple);
    }
    if (s == "filled") {
        return codec::constant(Image::Type::Filled);
    }
    // No value is returned after this call, so the parser relies on fail() not coming back.
    ctx.fail("unknown image type '" + s + "' (expected " + kExpected + ")");
}

codec::Apply<Image::FillMethod> FieldCodec<Image::FillMethod>::parse(const nlohmann::json& v,
                                                                     ParseContext& ctx) {
    constexpr const char* kExpected = "\"horizontal\", \"vertical\", \"radial\"";
    const std::string s = name(v, ctx, kExpected);
    if (s == "horizontal") {
        return codec::constant(Image::FillMethod::Horizontal);
    }
    if (s == "vertical") {
        return codec::constant(Image::FillMethod::Vertical);
    }
    if (s == "radial") {
        return codec::constant(Image::FillMethod::Radial);
    }
    ctx.fail("unknown fill method '" + s + "' (expected " + kExpected + ")");
}

codec::Apply<TextAlignment> FieldCodec<TextAlignment>::parse(const nlohmann::json& v, ParseContext& ctx) {
    constexpr const char* kExpected =
        "\"upper-left\", \"upper-center\", \"upper-right\", \"middle-left\", "
        "\"middle-center\", \"middle-right\", \"lower-left\", \"lower-center\", "
        "\"lower-right\"";
    const std::string s = name(v, ctx, kExpected);
    // The accepted spellings live in parseTextAlignment(), so a name added there must be added to
    // kExpected by hand or the error message will omit it.
    if (auto a = parseTextAlignment(s)) {
        return codec::constant(*a);
    }
    ctx.fail("unknown alignment '" + s + "' (expected " + kExpected + ")");
}

} // namespace turf

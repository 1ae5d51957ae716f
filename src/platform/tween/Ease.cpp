/*
 * Turns an easing curve's name into its enum value and evaluates the curve with the tweeny
 * library. The table kNames serves the conversions in both directions and the list of names in
 * error messages, while the switch in easeProgress() ties each value to a tweeny curve. A new
 * curve therefore needs an enumerator, a table row and a case. Scene files enter through
 * FieldCodec<Ease>::parse(), which resolves the name while loading, so evaluating a curve involves
 * no text.
 */
#include "platform/tween/Ease.h"

#include <array>
#include <utility>

#include <tweeny/easing.h>

#include "platform/tween/NamedValues.h"

namespace turf {

namespace {

// The size has to follow the number of rows. One row too many does not compile, but one too few
// does: the last pair would then be Ease::Linear with an empty name.
constexpr std::array<std::pair<Ease, std::string_view>, 31> kNames{{
    {Ease::Linear, "Linear"},           {Ease::InSine, "InSine"},
    {Ease::OutSine, "OutSine"},         {Ease::InOutSine, "InOutSine"},
    {Ease::InQuad, "InQuad"},           {Ease::OutQuad, "OutQuad"},
    {Ease::InOutQuad, "InOutQuad"},     {Ease::InCubic, "InCubic"},
    {Ease::OutCubic, "OutCubic"},       {Ease::InOutCubic, "InOutCubic"},
    {Ease::InQuart, "InQuart"},         {Ease::OutQuart, "OutQuart"},
    {Ease::InOutQuart, "InOutQuart"},   {Ease::InQuint, "InQuint"},
    {Ease::OutQuint, "OutQuint"},       {Ease::InOutQuint, "InOutQuint"},
    {Ease::InExpo, "InExpo"},           {Ease::OutExpo, "OutExpo"},
    {Ease::InOutExpo, "InOutExpo"},     {Ease::InCirc, "InCirc"},
    {Ease::OutCirc, "OutCirc"},         {Ease::InOutCirc, "InOutCirc"},
    {Ease::InBack, "InBack"},           {Ease::OutBack, "OutBack"},
    {Ease::InOutBack, "InOutBack"},     {Ease::InElastic, "InElastic"},
    {Ease::OutElastic, "OutElastic"},   {Ease::InOutElastic, "InOutElastic"},
    {Ease::InBounce, "InBounce"},       {Ease::OutBounce, "OutBounce"},
    {Ease::InOutBounce, "InOutBounce"},
}};

// Runs the curve from 0 to 1, so the result is a share of the way and not a finished value. For t
// = 0.5 the quadratic In curve gives 0.25 and the Out curve 0.75. The float bounds also make
// tweeny calculate in float.
template <class Curve> float run(const Curve& curve, float t) {
    return curve.run(t, 0.0f, 1.0f);
}

} // namespace

float easeProgress(Ease ease, float t) {
    // The exponential and elastic curves only come close to their ends; pin them so a
    // finished tween sits exactly on its end value.
    if (t <= 0.0f) {
        return 0.0f;
    }
    if (t >= 1.0f) {
        return 1.0f;
    }
    using E = tweeny::easing;
    // There is no default label, so a compiler that warns about unhandled enumerators can point
    // out a curve without a case.
    switch (ease) {
    case Ease::Linear:
        return run(E::linear, t);
    case Ease::InSine:
        return run(E::sinusoidalIn, t);
    case Ease::OutSine:
        return run(E::sinusoidalOut, t);
    case Ease::InOutSine:
        return run(E::sinusoidalInOut, t);
    case Ease::InQuad:
        return run(E::quadraticIn, t);
    case Ease::OutQuad:
        return run(E::quadraticOut, t);
    case Ease::InOutQuad:
        return run(E::quadraticInOut, t);
    case Ease::InCubic:
        return run(E::cubicIn, t);
    case Ease::OutCubic:
        return run(E::cubicOut, t);
    case Ease::InOutCubic:
        return run(E::cubicInOut, t);
    case Ease::InQuart:
        return run(E::quarticIn, t);
    case Ease::OutQuart:
        return run(E::quarticOut, t);
    case Ease::InOutQuart:
        return run(E::quarticInOut, t);
    case Ease::InQuint:
        return run(E::quinticIn, t);
    case Ease::OutQuint:
        return run(E::quinticOut, t);
    case Ease::InOutQuint:
        return run(E::quinticInOut, t);
    case Ease::InExpo:
        return run(E::exponentialIn, t);
    case Ease::OutExpo:
        return run(E::exponentialOut, t);
    case Ease::InOutExpo:
        return run(E::exponentialInOut, t);
    case Ease::InCirc:
        return run(E::circularIn, t);
    case Ease::OutCirc:
        return run(E::circularOut, t);
    case Ease::InOutCirc:
        return run(E::circularInOut, t);
    case Ease::InBack:
        return run(E::backIn, t);
    case Ease::OutBack:
        return run(E::backOut, t);
    case Ease::InOutBack:
        return run(E::backInOut, t);
    case Ease::InElastic:
        return run(E::elasticIn, t);
    case Ease::OutElastic:
        return run(E::elasticOut, t);
    case Ease::InOutElastic:
        return run(E::elasticInOut, t);
    case Ease::InBounce:
        return run(E::bounceIn, t);
    case Ease::OutBounce:
        return run(E::bounceOut, t);
    case Ease::InOutBounce:
        return run(E::bounceInOut, t);
    }
    // Reached only by a value that matches no case, such as a number cast to Ease; it moves
    // linearly.
    return t;
}

std::string_view toString(Ease ease) {
    return detail::nameOf(kNames, ease, "Linear");
}

std::optional<Ease> parseEase(std::string_view name) {
    return detail::valueNamed<Ease>(kNames, name);
}

std::string easeNames() {
    return detail::allNames(kNames);
}

// Both checks count on fail() not returning: past the first, `v` has to be a string, and past the
// second, `ease` has to hold a value, since dereferencing an empty optional is undefined.
codec::Apply<Ease> FieldCodec<Ease>::parse(const nlohmann::json& v, ParseContext& ctx) {
    if (!v.is_string()) {
        ctx.fail("expected the name of an easing curve, one of: " + easeNames());
    }
    const std::string name = v.get<std::string>();
    const std::optional<Ease> ease = parseEase(name);
    if (!ease) {
        ctx.fail("unknown easing curve '" + name + "'; valid names: " + easeNames());
    }
    return codec::constant(*ease);
}

} // namespace turf

/*
 * Converts loop types to and from the names used for them in scene data, with one table behind the
 * lookups and the error messages.
 */
#include "platform/tween/LoopType.h"

#include <array>
#include <utility>

#include "platform/tween/NamedValues.h"

namespace turf {

namespace {

// A new loop type needs a row here and a larger array size; without the row its name cannot be
// parsed.
constexpr std::array<std::pair<LoopType, std::string_view>, 3> kNames{{
    {LoopType::Restart, "Restart"},
    {LoopType::Yoyo, "Yoyo"},
    {LoopType::Incremental, "Incremental"},
}};

std::string loopTypeNames() {
    return detail::allNames(kNames);
}

} // namespace

std::string_view toString(LoopType type) {
    return detail::nameOf(kNames, type, "Restart");
}

std::optional<LoopType> parseLoopType(std::string_view name) {
    return detail::valueNamed<LoopType>(kNames, name);
}

codec::Apply<LoopType> FieldCodec<LoopType>::parse(const nlohmann::json& v, ParseContext& ctx) {
    if (!v.is_string()) {
        ctx.fail("expected a loop type, one of: " + loopTypeNames());
    }
    const std::string name = v.get<std::string>();
    const std::optional<LoopType> type = parseLoopType(name);
    // The dereference below needs a value, so fail() must not return for an unknown name.
    if (!type) {
        ctx.fail("unknown loop type '" + name + "'; valid names: " + loopTypeNames());
    }
    return codec::constant(*type);
}

} // namespace turf

#include "platform/tween/LoopType.h"

#include <array>
#include <utility>

namespace turf {

namespace {

constexpr std::array<std::pair<LoopType, std::string_view>, 3> kNames{{
    {LoopType::Restart, "Restart"},
    {LoopType::Yoyo, "Yoyo"},
    {LoopType::Incremental, "Incremental"},
}};

std::string loopTypeNames() {
    std::string out;
    for (const auto& entry : kNames) {
        if (!out.empty()) {
            out += ", ";
        }
        out += entry.second;
    }
    return out;
}

} // namespace

std::string_view toString(LoopType type) {
    for (const auto& [value, name] : kNames) {
        if (value == type) {
            return name;
        }
    }
    return "Restart";
}

std::optional<LoopType> parseLoopType(std::string_view name) {
    for (const auto& [value, known] : kNames) {
        if (known == name) {
            return value;
        }
    }
    return std::nullopt;
}

codec::Apply<LoopType> FieldCodec<LoopType>::parse(const nlohmann::json& v, ParseContext& ctx) {
    if (!v.is_string()) {
        ctx.fail("expected a loop type, one of: " + loopTypeNames());
    }
    const std::string name = v.get<std::string>();
    const std::optional<LoopType> type = parseLoopType(name);
    if (!type) {
        ctx.fail("unknown loop type '" + name + "'; valid names: " + loopTypeNames());
    }
    return codec::constant(*type);
}

} // namespace turf

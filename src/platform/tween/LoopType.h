#pragma once
// How a looping tween or sequence repeats:
//   Restart      every loop plays from the start value to the end value again;
//   Yoyo         every other loop plays backwards, from the end value to the start value;
//   Incremental  every loop carries on from where the last one ended, by the same change.

#include <optional>
#include <string>
#include <string_view>

#include "platform/scenefile/FieldCodec.h"

namespace turf {

enum class LoopType { Restart, Yoyo, Incremental };

std::string_view toString(LoopType type);
std::optional<LoopType> parseLoopType(std::string_view name);

template <> struct FieldCodec<LoopType> {
    static codec::Apply<LoopType> parse(const nlohmann::json& v, ParseContext& ctx);
};

} // namespace turf

#pragma once
// A call wired in scene data: a named entry point on the components of an object, with
// an optional text argument. Scene files write it as
//   { "target": "@id", "method": "OpenSite", "arg": "https://..." }
// and a target without any component that has the entry point is a load error.

#include <string>

#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/scenefile/FieldCodec.h"

namespace turf {

struct EntryCall {
    Ref<GameObject> target;
    std::string method;
    std::string argument;

    // Calls the entry point on every component of the target that has it. False (with
    // a logged warning) when the target is gone or nothing was called.
    bool invoke() const;
};

template <> struct FieldCodec<EntryCall> {
    static codec::Apply<EntryCall> parse(const nlohmann::json& v, ParseContext& ctx);
};

} // namespace turf

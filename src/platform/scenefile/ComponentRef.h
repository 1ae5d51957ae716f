#pragma once
// A reference to one component that scene data names by object and registered type
// ("@id#Type"), held without knowing the component's class: for code that must bind or
// pass on a component of a module it does not depend on. The type is required, since
// "@id" alone would say nothing about which component is meant; null is no component.

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scenefile/FieldCodec.h"

namespace turf {

struct ComponentRef {
    Ref<Component> component;

    Component* get() const { return component.get(); }
};

template <> struct FieldCodec<ComponentRef> {
    static codec::Apply<ComponentRef> parse(const nlohmann::json& v, ParseContext& ctx) {
        if (!v.is_null() && !(v.is_string() && v.get<std::string>().find('#') != std::string::npos)) {
            ctx.fail("expected \"@id#ComponentType\" naming the component's registered type, or null");
        }
        auto apply = FieldCodec<Ref<Component>>::parse(v, ctx);
        return [apply](ComponentRef& out, const InstanceContext& ic) {
            apply(out.component, ic);
        };
    }
};

} // namespace turf

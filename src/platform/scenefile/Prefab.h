#pragma once
// A reference to a template whose root carries a T (for example the enemy template's
// Health). Scene files name the template: "behaviour": "Enemy".

#include <memory>
#include <string>

#include "platform/scenefile/FieldCodec.h"
#include "platform/scenefile/TemplateLibrary.h"

namespace turf {

template <class T> struct Prefab {
    std::shared_ptr<const TemplateDef> def;
    std::string name;
    TemplateLibrary* library = nullptr; // the library that loaded `def`; outlives every scene

    explicit operator bool() const { return def != nullptr; }

    // Lets `read` look at the template's root T as the template's data sets it, on a
    // throw-away copy on which no creation step runs (a shop reading a weapon's price).
    // False, without calling `read`, when the prefab is empty.
    template <class Read> bool peek(Read read) const {
        if (!def || library == nullptr) {
            return false;
        }
        return library->probeRoot(*def, [&read](GameObject& root) {
            T* component = root.getComponent<T>();
            if (component != nullptr) {
                read(static_cast<const T&>(*component));
            }
            return component != nullptr;
        });
    }
};

template <class T> struct FieldCodec<Prefab<T>> {
    static codec::Apply<Prefab<T>> parse(const nlohmann::json& v, ParseContext& ctx) {
        if (v.is_null()) {
            return codec::constant(Prefab<T>{});
        }
        if (!v.is_string()) {
            ctx.fail("expected a template name");
        }
        Prefab<T> p;
        p.name = v.get<std::string>();
        if (const auto problem = AssetLibrary::nameProblem(p.name)) {
            ctx.fail("bad template name: " + *problem);
        }
        try {
            p.def = ctx.templates().get(p.name);
        } catch (const SceneLoadError& e) {
            // Said from the side of the file that asked, with what went wrong in the template.
            ctx.fail("template '" + p.name + "' cannot be used: " + e.what());
        }
        p.library = &ctx.templates();
        const bool hasType = ctx.templates().probeRoot(*p.def, [](GameObject& root) {
            if constexpr (std::is_same_v<T, GameObject> || std::is_same_v<T, Transform>) {
                return true;
            } else {
                return root.getComponent<T>() != nullptr;
            }
        });
        if (!hasType) {
            ctx.fail("template '" + p.name + "' has no component of the referenced type on its root");
        }
        return codec::constant(p);
    }
};

} // namespace turf

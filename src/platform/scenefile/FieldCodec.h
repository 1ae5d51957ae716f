#pragma once
// Field codecs turn a JSON value of a scene file into a typed setter, once, while the
// file is parsed. A wrong value is a SceneLoadError naming file, object and field.
//
// Supported out of the box: int, float, bool, std::string, Vec2, Vec3, Vec4, Color,
// LayerMask, std::vector<...>, Ref<T> ("@id" of an object in the same file; the
// component T on it, its Transform or the GameObject itself; null for none), and
// std::shared_ptr<const A> for assets (a path relative to the asset root). Other
// modules add codecs by specialising FieldCodec.

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/base/LayerMask.h"
#include "platform/math/MathUtil.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/scenefile/AssetLibrary.h"
#include "platform/scenefile/SceneDef.h"
#include "platform/scenefile/SceneLoadError.h"

namespace turf {

class TemplateLibrary;

class ParseContext {
public:
    ParseContext(std::string file, AssetLibrary& assets, TemplateLibrary& templates)
        : file(std::move(file)), assets_(&assets), templates_(&templates) {}

    std::string file;
    std::string object;
    std::string field;
    std::set<std::string> ids; // every object id of the file, collected before fields are parsed
    // The C++ type registered under a component type name; empty when none is.
    std::function<std::optional<std::type_index>(const std::string&)> typeByName;

    AssetLibrary& assets() const { return *assets_; }
    TemplateLibrary& templates() const { return *templates_; }
    [[noreturn]] void fail(const std::string& message) const {
        throw SceneLoadError(file, object, field, message);
    }

private:
    AssetLibrary* assets_;
    TemplateLibrary* templates_;
};

template <class M, class Enable = void> struct FieldCodec {
    static_assert(sizeof(M) == 0, "no FieldCodec for this field type");
};

namespace codec {
template <class M> using Apply = std::function<void(M&, const InstanceContext&)>;
template <class M> Apply<M> constant(M value) {
    return [value](M& out, const InstanceContext&) {
        out = value;
    };
}
float number(const nlohmann::json& v, const ParseContext& ctx);
Vec3 vec3(const nlohmann::json& v, const ParseContext& ctx);
} // namespace codec

template <> struct FieldCodec<int> {
    static codec::Apply<int> parse(const nlohmann::json& v, ParseContext& ctx);
};
template <> struct FieldCodec<float> {
    static codec::Apply<float> parse(const nlohmann::json& v, ParseContext& ctx);
};
template <> struct FieldCodec<bool> {
    static codec::Apply<bool> parse(const nlohmann::json& v, ParseContext& ctx);
};
template <> struct FieldCodec<std::string> {
    static codec::Apply<std::string> parse(const nlohmann::json& v, ParseContext& ctx);
};
template <> struct FieldCodec<Vec2> {
    static codec::Apply<Vec2> parse(const nlohmann::json& v, ParseContext& ctx);
};
template <> struct FieldCodec<Vec3> {
    static codec::Apply<Vec3> parse(const nlohmann::json& v, ParseContext& ctx);
};
template <> struct FieldCodec<Vec4> {
    static codec::Apply<Vec4> parse(const nlohmann::json& v, ParseContext& ctx);
};
template <> struct FieldCodec<Color> {
    static codec::Apply<Color> parse(const nlohmann::json& v, ParseContext& ctx);
};
template <> struct FieldCodec<LayerMask> {
    static codec::Apply<LayerMask> parse(const nlohmann::json& v, ParseContext& ctx);
};

template <class M> struct FieldCodec<std::vector<M>> {
    static codec::Apply<std::vector<M>> parse(const nlohmann::json& v, ParseContext& ctx) {
        if (!v.is_array()) {
            ctx.fail("expected a list");
        }
        std::vector<codec::Apply<M>> items;
        const std::string base = ctx.field;
        for (std::size_t i = 0; i < v.size(); ++i) {
            ctx.field = base + "[" + std::to_string(i) + "]";
            items.push_back(FieldCodec<M>::parse(v[i], ctx));
        }
        ctx.field = base;
        return [items](std::vector<M>& out, const InstanceContext& ic) {
            out.clear();
            out.resize(items.size());
            for (std::size_t i = 0; i < items.size(); ++i) {
                items[i](out[i], ic);
            }
        };
    }
};

namespace codec {
// "@id" → "id"; "@id#Type" → "id" and the registered type "Type". Fails on anything else.
struct ObjectRef {
    std::string id;
    std::optional<std::type_index> type;
    std::string typeName;
};
ObjectRef objectRef(const nlohmann::json& v, const ParseContext& ctx);
std::string objectId(const nlohmann::json& v, const ParseContext& ctx);
} // namespace codec

template <class T> struct FieldCodec<Ref<T>> {
    static codec::Apply<Ref<T>> parse(const nlohmann::json& v, ParseContext& ctx) {
        if (v.is_null()) {
            return [](Ref<T>& out, const InstanceContext&) {
                out = nullptr;
            };
        }
        const codec::ObjectRef ref = codec::objectRef(v, ctx);
        const std::string id = ref.id;
        const std::string file = ctx.file, object = ctx.object, field = ctx.field;
        if (ref.type) {
            // A particular component of the object, named by its registered type.
            const std::type_index wanted = *ref.type;
            const std::string typeName = ref.typeName;
            return [id, wanted, typeName, file, object, field](Ref<T>& out, const InstanceContext& ic) {
                GameObject* target = ic.object(id);
                if (target == nullptr) {
                    throw SceneLoadError(file, object, field, "no object with id '" + id + "'");
                }
                for (const auto& c : target->components()) {
                    if (std::type_index(typeid(*c)) == wanted) {
                        if (T* typed = dynamic_cast<T*>(c.get())) {
                            out = typed;
                            return;
                        }
                    }
                }
                throw SceneLoadError(file, object, field,
                                     "object '" + id + "' has no " + typeName + " of the referenced type");
            };
        }
        return [id, file, object, field](Ref<T>& out, const InstanceContext& ic) {
            GameObject* target = ic.object(id);
            if (target == nullptr) {
                throw SceneLoadError(file, object, field, "no object with id '" + id + "'");
            }
            if constexpr (std::is_same_v<T, GameObject>) {
                out = target;
            } else if constexpr (std::is_same_v<T, Transform>) {
                out = &target->transform();
            } else {
                T* c = target->getComponent<T>();
                if (c == nullptr) {
                    throw SceneLoadError(file, object, field,
                                         "object '" + id + "' has no component of the referenced type");
                }
                out = c;
            }
        };
    }
};

template <class A> struct FieldCodec<std::shared_ptr<const A>> {
    static codec::Apply<std::shared_ptr<const A>> parse(const nlohmann::json& v, ParseContext& ctx) {
        if (v.is_null()) {
            return codec::constant<std::shared_ptr<const A>>(nullptr);
        }
        if (!v.is_string()) {
            ctx.fail("expected an asset path");
        }
        try {
            return codec::constant(ctx.assets().template get<A>(v.get<std::string>()));
        } catch (const SceneLoadError&) {
            throw;
        } catch (const std::exception& e) {
            ctx.fail("cannot load asset '" + v.get<std::string>() + "': " + e.what());
        }
    }
};

} // namespace turf

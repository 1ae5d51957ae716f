#pragma once
// The state-behaviour types that controller files may name, by type name, each with the
// fields a file may set. The game registers its types before any controller is loaded:
//
//   StateBehaviourRegistry::instance().add<AnimatorRandomBehaviour>("AnimatorRandomBehaviour")
//       .field("crossfadeTime", &AnimatorRandomBehaviour::crossfadeTime)
//       .stateHashes("statesNames", &AnimatorRandomBehaviour::statesNames);
//
// Field values are read once, when the file loads; every Animator then gets fresh
// instances with those values. Fields a file leaves out keep the type's defaults.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/animation/AnimatorController.h"
#include "platform/animation/StateBehaviour.h"

namespace turf {

// Where a behaviour field is being read, for messages and for state names.
class BehaviourParseContext {
public:
    BehaviourParseContext(std::string file, std::string entry, const AnimatorLayer& layer)
        : file(std::move(file)), entry(std::move(entry)), layer_(&layer) {}

    std::string file;
    std::string entry; // e.g. "Base Layer.Idle.behaviours[0].crossfadeTime"

    [[noreturn]] void fail(const std::string& message) const;
    // A state of the same layer given by its name (giving its short-name hash) or by a
    // hash of it (kept as written); anything else fails.
    int stateHash(const nlohmann::json& value) const;

private:
    const AnimatorLayer* layer_;
};

template <class M, class Enable = void> struct BehaviourValue {
    static_assert(sizeof(M) == 0, "no BehaviourValue for this field type");
};
template <> struct BehaviourValue<int> {
    static int read(const nlohmann::json& v, BehaviourParseContext& ctx);
};
template <> struct BehaviourValue<float> {
    static float read(const nlohmann::json& v, BehaviourParseContext& ctx);
};
template <> struct BehaviourValue<bool> {
    static bool read(const nlohmann::json& v, BehaviourParseContext& ctx);
};
template <> struct BehaviourValue<std::string> {
    static std::string read(const nlohmann::json& v, BehaviourParseContext& ctx);
};
template <class M> struct BehaviourValue<std::vector<M>> {
    static std::vector<M> read(const nlohmann::json& v, BehaviourParseContext& ctx) {
        if (!v.is_array()) {
            ctx.fail("expected a list");
        }
        std::vector<M> out;
        const std::string base = ctx.entry;
        for (std::size_t i = 0; i < v.size(); ++i) {
            ctx.entry = base + "[" + std::to_string(i) + "]";
            out.push_back(BehaviourValue<M>::read(v[i], ctx));
        }
        ctx.entry = base;
        return out;
    }
};

using BehaviourSetter = std::function<void(StateBehaviour&)>;

struct StateBehaviourType {
    std::string name;
    std::function<std::unique_ptr<StateBehaviour>()> create;
    std::map<std::string, std::function<BehaviourSetter(const nlohmann::json&, BehaviourParseContext&)>>
        fields;
};

template <class T> class StateBehaviourTypeBuilder {
public:
    explicit StateBehaviourTypeBuilder(StateBehaviourType& type) : type_(&type) {}

    // A field of type int, float, bool, std::string or a list of those.
    template <class M> StateBehaviourTypeBuilder& field(const std::string& name, M T::*member) {
        type_->fields[name] = [member](const nlohmann::json& v,
                                       BehaviourParseContext& ctx) -> BehaviourSetter {
            M value = BehaviourValue<M>::read(v, ctx);
            return [member, value](StateBehaviour& b) {
                static_cast<T&>(b).*member = value;
            };
        };
        return *this;
    }

    // A list of states of the same layer, each written as a name or a hash; stored as hashes.
    StateBehaviourTypeBuilder& stateHashes(const std::string& name, std::vector<int> T::*member) {
        type_->fields[name] = [member](const nlohmann::json& v,
                                       BehaviourParseContext& ctx) -> BehaviourSetter {
            if (!v.is_array()) {
                ctx.fail("expected a list of state names or hashes");
            }
            std::vector<int> hashes;
            const std::string base = ctx.entry;
            for (std::size_t i = 0; i < v.size(); ++i) {
                ctx.entry = base + "[" + std::to_string(i) + "]";
                hashes.push_back(ctx.stateHash(v[i]));
            }
            ctx.entry = base;
            return [member, hashes](StateBehaviour& b) {
                static_cast<T&>(b).*member = hashes;
            };
        };
        return *this;
    }

private:
    StateBehaviourType* type_;
};

class StateBehaviourRegistry {
public:
    // The one registry of the process; controller files are read against it.
    static StateBehaviourRegistry& instance();

    // Registers (or replaces) a type.
    template <class T> StateBehaviourTypeBuilder<T> add(const std::string& name) {
        static_assert(std::is_base_of_v<StateBehaviour, T> && std::is_default_constructible_v<T>);
        auto type = std::make_unique<StateBehaviourType>();
        type->name = name;
        type->create = [] {
            return std::make_unique<T>();
        };
        StateBehaviourType& ref = *type;
        types_[name] = std::move(type);
        return StateBehaviourTypeBuilder<T>(ref);
    }

    bool contains(const std::string& name) const { return types_.contains(name); }

    // Reads one entry of a state's "behaviours" list ({"type": ..., fields...}) into a
    // factory of configured instances; throws ControllerLoadError.
    StateBehaviourFactory parse(const nlohmann::json& entry, BehaviourParseContext& ctx) const;

private:
    StateBehaviourRegistry() = default;
    std::map<std::string, std::unique_ptr<StateBehaviourType>> types_;
};

} // namespace turf

/*
 * Turns the JSON of a state's behaviour entry into a factory of configured instances.
 * StateBehaviourRegistry::parse finds the type by name and lets the reader registered for each
 * field turn its value into a setter, using the BehaviourValue readers or stateHash. Values are
 * checked at this point, so the factory only creates an instance and applies the setters. The
 * context's entry path is shared, changing state: it is moved to the field being read so that a
 * failure in a reader names the right place.
 */
#include "platform/animation/StateBehaviourRegistry.h"

#include <limits>

#include "platform/animation/Animator.h"
#include "platform/animation/ControllerLoadError.h"
#include "platform/scenefile/JsonFile.h"

namespace turf {

void BehaviourParseContext::fail(const std::string& message) const {
    throw ControllerLoadError(file, entry, message);
}

int BehaviourParseContext::stateHash(const nlohmann::json& value) const {
    if (value.is_string()) {
        const std::string name = value.get<std::string>();
        for (const AnimatorState& s : layer_->states) {
            if (s.name == name) {
                return s.shortNameHash;
            }
        }
        fail("no state named '" + name + "' in layer '" + layer_->name + "'");
    }
    if (value.is_number_integer()) {
        // An integer outside the int range, such as 3000000000, is replaced by the largest long
        // long, which no int hash equals. It therefore falls through to the error below, which
        // prints the value as written.
        const auto hash = integerIn(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max())
                              .value_or(std::numeric_limits<long long>::max());
        for (const AnimatorState& s : layer_->states) {
            if (hash == s.shortNameHash || hash == s.fullPathHash) {
                return static_cast<int>(hash);
            }
        }
        fail("no state with hash " + value.dump() + " in layer '" + layer_->name + "'");
    }
    fail("expected a state name or hash");
}

int BehaviourValue<int>::read(const nlohmann::json& v, BehaviourParseContext& ctx) {
    const auto value = integerIn(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    if (!value) {
        ctx.fail("expected a whole number from -2147483648 to 2147483647");
    }
    return static_cast<int>(*value);
}

float BehaviourValue<float>::read(const nlohmann::json& v, BehaviourParseContext& ctx) {
    const auto value = floatIn(v);
    if (!value) {
        ctx.fail("expected a number (at most 3.4e38 either way)");
    }
    return *value;
}

bool BehaviourValue<bool>::read(const nlohmann::json& v, BehaviourParseContext& ctx) {
    if (!v.is_boolean()) {
        ctx.fail("expected true or false");
    }
    return v.get<bool>();
}

std::string BehaviourValue<std::string>::read(const nlohmann::json& v, BehaviourParseContext& ctx) {
    if (!v.is_string()) {
        ctx.fail("expected a string");
    }
    return v.get<std::string>();
}

// Created on the first call, so registration does not depend on the order in which source files
// initialise their statics.
StateBehaviourRegistry& StateBehaviourRegistry::instance() {
    static StateBehaviourRegistry registry;
    return registry;
}

StateBehaviourFactory StateBehaviourRegistry::parse(const nlohmann::json& entry,
                                                    BehaviourParseContext& ctx) const {
    // Kept as a copy because ctx.entry is overwritten for each field and every path is built from
    // this one.
    const std::string base = ctx.entry;
    if (!entry.is_object()) {
        ctx.fail("expected an object with a \"type\"");
    }
    auto typeIt = entry.find("type");
    if (typeIt == entry.end() || !typeIt->is_string()) {
        ctx.entry = base + ".type";
        ctx.fail("expected the name of a state behaviour type");
    }
    auto found = types_.find(typeIt->get<std::string>());
    if (found == types_.end()) {
        ctx.entry = base + ".type";
        ctx.fail("unknown state behaviour type '" + typeIt->get<std::string>() + "'");
    }
    const StateBehaviourType& type = *found->second;
    std::vector<BehaviourSetter> setters;
    for (auto it = entry.begin(); it != entry.end(); ++it) {
        if (it.key() == "type") {
            continue;
        }
        ctx.entry = base + "." + it.key();
        auto field = type.fields.find(it.key());
        if (field == type.fields.end()) {
            ctx.fail("unknown field of '" + type.name + "'");
        }
        setters.push_back(field->second(it.value(), ctx));
    }
    ctx.entry = base;
    // The factory owns copies of the create function and the setters and keeps no reference to the
    // registered type, so it still works if a later add replaces that type.
    return [create = type.create, setters = std::move(setters)] {
        std::unique_ptr<StateBehaviour> b = create();
        for (const auto& set : setters) {
            set(*b);
        }
        return b;
    };
}

} // namespace turf

/*
 * Makes the physics components and settings readable from scene files. registerPhysics adds the
 * component types to the registry, each with properties that join a field name and a value type to
 * a setter. The value type picks the FieldCodec that parses and checks the JSON, so bad values are
 * refused before a setter sees them. Scene-wide settings take another path: readSettings checks
 * them by hand and throws SceneLoadError itself. It runs later than the registration, when the
 * system factory creates a scene's PhysicsWorld.
 */
#include "platform/physics/PhysicsModule.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <utility>

#include "platform/di/SceneSetup.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/physics/WheelCollider.h"
#include "platform/scene/Scene.h"
#include "platform/scenefile/ComponentRegistry.h"
#include "platform/scenefile/JsonFile.h"
#include "platform/scenefile/SceneLoadError.h"

namespace turf {

namespace {

// Field types that refuse bad values while the scene file is read.
struct Length {
    float value = 0;
};
// Kept apart from Length though both wrap one float: the type selects the codec, so a Mass field
// refuses 0 while a Length field takes it.
struct Mass {
    float value = 1;
};
struct Axis {
    int value = 1;
};

} // namespace

// The codecs sit outside the unnamed namespaces because a template can only be specialised in a
// namespace that encloses it.
template <> struct FieldCodec<Length> {
    static codec::Apply<Length> parse(const nlohmann::json& v, ParseContext& ctx) {
        const float f = codec::number(v, ctx);
        // Zero passes, as drags, radii and suspension values share this codec: 0 loads, -0.1
        // fails.
        if (f < 0.0f) {
            ctx.fail("expected a number of 0 or more");
        }
        return codec::constant(Length{f});
    }
};

template <> struct FieldCodec<Mass> {
    static codec::Apply<Mass> parse(const nlohmann::json& v, ParseContext& ctx) {
        const float f = codec::number(v, ctx);
        if (!(f > 0.0f)) {
            ctx.fail("expected a mass above 0");
        }
        return codec::constant(Mass{f});
    }
};

template <> struct FieldCodec<Axis> {
    static codec::Apply<Axis> parse(const nlohmann::json& v, ParseContext& ctx) {
        const auto axis = integerIn(v, 0, 2);
        // The code relies on fail not returning, since the empty optional would be dereferenced
        // below. The range check also makes the cast to int lossless.
        if (!axis) {
            ctx.fail("expected 0 (X), 1 (Y) or 2 (Z)");
        }
        return codec::constant(Axis{static_cast<int>(*axis)});
    }
};

// {"extremumSlip": 0.2, "extremumValue": 1, "asymptoteSlip": 0.5, "asymptoteValue": 0.75,
// "stiffness": 1}, all five.
template <> struct FieldCodec<WheelFrictionCurve> {
    static codec::Apply<WheelFrictionCurve> parse(const nlohmann::json& v, ParseContext& ctx) {
        // Joins each JSON key to the member it fills, so the completeness check and the reading
        // loop share one list. A new curve member needs an entry here and a mention in the error
        // text.
        static const std::pair<const char*, float WheelFrictionCurve::*> kKeys[] = {
            {"extremumSlip", &WheelFrictionCurve::extremumSlip},
            {"extremumValue", &WheelFrictionCurve::extremumValue},
            {"asymptoteSlip", &WheelFrictionCurve::asymptoteSlip},
            {"asymptoteValue", &WheelFrictionCurve::asymptoteValue},
            {"stiffness", &WheelFrictionCurve::stiffness},
        };
        // Equal size with every key present also rules out extras: five keys with one misspelt
        // fail the contains test, and six keys fail the size test. The loop below depends on this,
        // because indexing a const JSON object with an absent key is undefined behaviour.
        const bool complete = v.is_object() && v.size() == std::size(kKeys) &&
                              std::ranges::all_of(kKeys, [&v](const auto& k) { return v.contains(k.first); });
        if (!complete) {
            ctx.fail("expected an object of extremumSlip, extremumValue, asymptoteSlip, asymptoteValue and "
                     "stiffness");
        }
        WheelFrictionCurve curve;
        const std::string base = ctx.field;
        for (const auto& [key, member] : kKeys) {
            // The context's field is lengthened while a number is read, so that a failure names
            // the exact key: with a base of forwardFriction it says forwardFriction.stiffness. The
            // base is put back after the loop for later users of the context.
            ctx.field = base + "." + key;
            curve.*member = codec::number(v[key], ctx);
        }
        ctx.field = base;
        return codec::constant(curve);
    }
};

namespace {

// Adds the fields that the box, sphere and capsule share, before each adds its own. The template
// keyword is required because the builder's type depends on T.
template <class T> void colliderFields(ComponentTypeBuilder<T>& b) {
    b.template property<bool>("isTrigger", [](T& c, const bool& v) {
         c.setIsTrigger(v);
     }).template property<Vec3>("center", [](T& c, const Vec3& v) { c.setCenter(v); });
}

template <class T> void collider2DFields(ComponentTypeBuilder<T>& b) {
    b.template property<bool>("isTrigger", [](T& c, const bool& v) {
         c.setIsTrigger(v);
     }).template property<Vec2>("offset", [](T& c, const Vec2& v) { c.setOffset(v); });
}

// [[7, 8], ...]: pairs of layers 0–31.
std::vector<std::pair<int, int>> layerPairs(const nlohmann::json& v, const SceneDef& def,
                                            const std::string& field) {
    const auto bad = [&] {
        return SceneLoadError(def.file, "", field, "expected a list of [layer, layer] pairs of 0 to 31");
    };
    if (!v.is_array()) {
        throw bad();
    }
    std::vector<std::pair<int, int>> pairs;
    for (const nlohmann::json& pair : v) {
        if (!pair.is_array() || pair.size() != 2) {
            throw bad();
        }
        // Both ends are inclusive, so [0, 31] is accepted, while a single [7, 32] rejects the
        // whole list. Order and repeats are kept as written: [[7, 8], [8, 7]] yields two entries.
        const auto a = integerIn(pair[0], 0, 31);
        const auto b = integerIn(pair[1], 0, 31);
        if (!a || !b) {
            throw bad();
        }
        pairs.emplace_back(static_cast<int>(*a), static_cast<int>(*b));
    }
    return pairs;
}

PhysicsSettings readSettings(const SceneDef& def) {
    PhysicsSettings settings;
    // A scene without this block gets the PhysicsSettings defaults, with gravity (0, -9.81, 0).
    // Keys left out of a block that is present keep their defaults in the same way.
    if (!def.settings.contains("physics")) {
        return settings;
    }
    const nlohmann::json& physics = def.settings["physics"];
    if (!physics.is_object()) {
        throw SceneLoadError(def.file, "", "settings.physics", "expected an object");
    }
    for (auto it = physics.begin(); it != physics.end(); ++it) {
        const std::string field = "settings.physics." + it.key();
        const nlohmann::json& v = it.value();
        if (it.key() == "gravity") {
            // The array and size tests come first so that the three elements exist before they are
            // indexed. The dereferences below rely on all three having converted.
            if (!v.is_array() || v.size() != 3 || !floatIn(v[0]) || !floatIn(v[1]) || !floatIn(v[2])) {
                throw SceneLoadError(def.file, "", field,
                                     "expected a list of 3 numbers (at most 3.4e38 either way)");
            }
            settings.gravity = {*floatIn(v[0]), *floatIn(v[1]), *floatIn(v[2])};
        } else if (it.key() == "queriesHitTriggers") {
            if (!v.is_boolean()) {
                throw SceneLoadError(def.file, "", field, "expected true or false");
            }
            settings.queriesHitTriggers = v.get<bool>();
        } else if (it.key() == "ignoredLayerPairs") {
            settings.ignoredLayerPairs = layerPairs(v, def, field);
        } else {
            // A misspelt key stops the load instead of quietly leaving the default in place.
            throw SceneLoadError(def.file, "", field, "unknown physics setting");
        }
    }
    return settings;
}

} // namespace

void registerPhysics(Registration& r) {
    {
        auto b = r.registry.add<BoxCollider>("BoxCollider");
        colliderFields(b);
        b.property<Vec3>("size", [](BoxCollider& c, const Vec3& v) { c.setSize(v); });
    }
    {
        auto b = r.registry.add<SphereCollider>("SphereCollider");
        colliderFields(b);
        b.property<Length>("radius", [](SphereCollider& c, const Length& v) { c.setRadius(v.value); });
    }
    {
        auto b = r.registry.add<CapsuleCollider>("CapsuleCollider");
        colliderFields(b);
        b.property<Length>("radius", [](CapsuleCollider& c, const Length& v) { c.setRadius(v.value); })
            .property<Length>("height", [](CapsuleCollider& c, const Length& v) { c.setHeight(v.value); })
            .property<Axis>("direction", [](CapsuleCollider& c, const Axis& v) { c.setDirection(v.value); });
    }
    // The value types carry the limits: mass must be above 0, and the two drags may be 0 but not
    // negative.
    r.registry.add<Rigidbody>("Rigidbody")
        .property<Mass>("mass", [](Rigidbody& b, const Mass& v) { b.setMass(v.value); })
        .property<bool>("isKinematic", [](Rigidbody& b, const bool& v) { b.setIsKinematic(v); })
        .property<bool>("useGravity", [](Rigidbody& b, const bool& v) { b.setUseGravity(v); })
        .property<Length>("drag", [](Rigidbody& b, const Length& v) { b.setDrag(v.value); })
        .property<Length>("angularDrag", [](Rigidbody& b, const Length& v) { b.setAngularDrag(v.value); })
        .property<bool>("freezeRotation", [](Rigidbody& b, const bool& v) { b.setFreezeRotation(v); })
        .property<Vec3>("freezePositionAxes", [](Rigidbody& b, const Vec3& v) { b.setFrozenPositionAxes(v); })
        .property<Vec3>("freezeRotationAxes", [](Rigidbody& b, const Vec3& v) { b.setFrozenRotationAxes(v); })
        .property<Vec3>("centerOfMass", [](Rigidbody& b, const Vec3& v) { b.setCenterOfMass(v); })
        .property<Vec3>("velocity", [](Rigidbody& b, const Vec3& v) { b.setVelocity(v); })
        .property<Vec3>("angularVelocity", [](Rigidbody& b, const Vec3& v) { b.setAngularVelocity(v); });
    r.registry.add<WheelCollider>("WheelCollider")
        .property<Length>("radius", [](WheelCollider& w, const Length& v) { w.setRadius(v.value); })
        .property<Mass>("mass", [](WheelCollider& w, const Mass& v) { w.setMass(v.value); })
        .property<Length>("suspensionDistance",
                          [](WheelCollider& w, const Length& v) { w.setSuspensionDistance(v.value); })
        .property<Length>("suspensionSpring",
                          [](WheelCollider& w, const Length& v) { w.setSuspensionSpring(v.value); })
        .property<Length>("suspensionDamper",
                          [](WheelCollider& w, const Length& v) { w.setSuspensionDamper(v.value); })
        .property<Length>("rollingResistance",
                          [](WheelCollider& w, const Length& v) { w.setRollingResistance(v.value); })
        .property<WheelFrictionCurve>(
            "forwardFriction", [](WheelCollider& w, const WheelFrictionCurve& v) { w.setForwardFriction(v); })
        .property<WheelFrictionCurve>("sidewaysFriction", [](WheelCollider& w, const WheelFrictionCurve& v) {
            w.setSidewaysFriction(v);
        });
    {
        auto b = r.registry.add<BoxCollider2D>("BoxCollider2D");
        collider2DFields(b);
        b.property<Vec2>("size", [](BoxCollider2D& c, const Vec2& v) { c.setSize(v); });
    }
    {
        auto b = r.registry.add<CircleCollider2D>("CircleCollider2D");
        collider2DFields(b);
        b.property<Length>("radius", [](CircleCollider2D& c, const Length& v) { c.setRadius(v.value); });
    }

    // The settings are read each time the factory runs, so every scene gets a world built from its
    // own file. A bad physics block throws before the world is added.
    r.setup.addSystemFactory(
        [](Scene& scene, const SceneDef& def) { scene.addSystem<PhysicsWorld>(readSettings(def)); });
}

} // namespace turf

/*
 * Connects the rendering components, systems and assets to scene files. registerRender() is the
 * entry point: it ties component names and their JSON keys to members and setters, adds a factory
 * that gives a scene its RenderWorld and RenderSettings, and sets the loaders for meshes,
 * textures, materials and render textures. The FieldCodec specialisations in between turn words in
 * scene data into enum values through namedValue(), and the typed properties and fields registered
 * after them depend on those.
 */
#include "platform/render/RenderModule.h"

#include <initializer_list>
#include <utility>

#include "platform/di/SceneSetup.h"
#include "platform/render/BlobShadow.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraRig.h"
#include "platform/render/FollowPosition.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/RenderWorld.h"
#include "platform/render/Texture.h"
#include "platform/render/TrailEmitter.h"
#include "platform/scene/Scene.h"
#include "platform/scenefile/AssetLibrary.h"
#include "platform/scenefile/ComponentRegistry.h"

namespace turf {

namespace {

// Compares the JSON value with each name in turn and returns the value paired with the first
// match, as a constant. The match is exact, so "Cone" is not "cone". The choices text grows along
// the way and is used only when nothing matched.
template <class E>
codec::Apply<E> namedValue(const nlohmann::json& v, ParseContext& ctx,
                           std::initializer_list<std::pair<const char*, E>> names) {
    std::string choices;
    for (const auto& [name, value] : names) {
        // The type is checked first because get<std::string>() throws its own JSON error on a
        // number or an object, which would bypass the message below.
        if (v.is_string() && v.get<std::string>() == name) {
            return codec::constant(value);
        }
        // The first name opens with a quote and later ones with a comma before it, giving for
        // instance "cone", "sphere", "box".
        choices += std::string(choices.empty() ? "\"" : ", \"") + name + "\"";
    }
    // No return follows, so fail() must not come back from this call.
    ctx.fail("expected one of " + choices);
}

// A type of its own around the bool, so that FieldCodec can read the words "world" and "local" for
// it while plain bool fields keep their own codec.
struct SimulationSpace {
    bool world = true;
};

} // namespace

// These specialisations have to stand in namespace turf itself, since a template cannot be
// specialised from inside the unnamed namespace, and ahead of registerComponents(), whose uses
// would otherwise instantiate the general template first. A new enum used as a field type needs
// one here too.
template <> struct FieldCodec<Camera::ClearFlags> {
    static codec::Apply<Camera::ClearFlags> parse(const nlohmann::json& v, ParseContext& ctx) {
        using F = Camera::ClearFlags;
        return namedValue<F>(v, ctx, {{"color", F::Color}, {"depth", F::Depth}, {"nothing", F::Nothing}});
    }
};
template <> struct FieldCodec<ParticleSystem::Shape> {
    static codec::Apply<ParticleSystem::Shape> parse(const nlohmann::json& v, ParseContext& ctx) {
        using S = ParticleSystem::Shape;
        return namedValue<S>(v, ctx, {{"cone", S::Cone}, {"sphere", S::Sphere}, {"box", S::Box}});
    }
};
template <> struct FieldCodec<ParticleSystem::Blend> {
    static codec::Apply<ParticleSystem::Blend> parse(const nlohmann::json& v, ParseContext& ctx) {
        using B = ParticleSystem::Blend;
        return namedValue<B>(v, ctx, {{"alpha", B::Alpha}, {"additive", B::Additive}});
    }
};
template <> struct FieldCodec<ParticleSystem::RenderMode> {
    static codec::Apply<ParticleSystem::RenderMode> parse(const nlohmann::json& v, ParseContext& ctx) {
        using M = ParticleSystem::RenderMode;
        return namedValue<M>(v, ctx, {{"billboard", M::Billboard}, {"stretched", M::Stretched}});
    }
};
template <> struct FieldCodec<TrailEmitter::Alignment> {
    static codec::Apply<TrailEmitter::Alignment> parse(const nlohmann::json& v, ParseContext& ctx) {
        using A = TrailEmitter::Alignment;
        return namedValue<A>(v, ctx, {{"view", A::View}, {"local", A::Local}});
    }
};
template <> struct FieldCodec<SimulationSpace> {
    static codec::Apply<SimulationSpace> parse(const nlohmann::json& v, ParseContext& ctx) {
        // The word ends up in ParticleSystem::worldSpace: "local" gives false, and emitOne() then
        // stores positions relative to the object.
        return namedValue<SimulationSpace>(
            v, ctx, {{"world", SimulationSpace{true}}, {"local", SimulationSpace{false}}});
    }
};

namespace {

// The strings are the keys that scene files use, so renaming one breaks the files that hold it. A
// .field() names a member directly; a .property() runs a function, needed where a setter has more
// to do or the key's type differs from the member's.
void registerComponents(ComponentRegistry& registry) {
    // The material keys go through the applyScene functions, which remember each override, so key
    // order does not matter. With "color" before "material", the file's material replaces the
    // coloured copy and the colour is then put on a new copy of it. "tint" leaves the material
    // shared.
    registry.add<MeshRenderer>("MeshRenderer")
        .property<std::shared_ptr<const Mesh>>("mesh", [](MeshRenderer& r, const auto& m) { r.setMesh(m); })
        .property<std::shared_ptr<const SharedMaterial>>(
            "material", [](MeshRenderer& r, const auto& m) { r.applySceneMaterial(m); })
        .property<Color>("color", [](MeshRenderer& r, const Color& c) { r.applySceneColor(c); })
        .property<bool>("transparent", [](MeshRenderer& r, const bool& v) { r.applySceneTransparent(v); })
        .property<bool>("unlit", [](MeshRenderer& r, const bool& v) { r.applySceneUnlit(v); })
        .property<Color>("tint", [](MeshRenderer& r, const Color& c) { r.setTint(c); })
        .property<bool>("static", [](MeshRenderer& r, const bool& v) { r.setStatic(v); });

    registry.add<BlobShadow>("BlobShadow")
        .field("radius", &BlobShadow::radius)
        .field("opacity", &BlobShadow::opacity);

    // "fog" decides per camera: MeshShading::begin() uses fog mode 0 for a camera whose drawsFog()
    // is false, whatever the scene's settings say.
    registry.add<Camera>("Camera")
        .property<float>("fieldOfView", [](Camera& c, const float& v) { c.setFieldOfView(v); })
        .property<float>("nearClipPlane", [](Camera& c, const float& v) { c.setNearClipPlane(v); })
        .property<float>("farClipPlane", [](Camera& c, const float& v) { c.setFarClipPlane(v); })
        .property<bool>("orthographic", [](Camera& c, const bool& v) { c.setOrthographic(v); })
        .property<float>("orthographicSize", [](Camera& c, const float& v) { c.setOrthographicSize(v); })
        .property<Color>("clearColor", [](Camera& c, const Color& v) { c.setClearColor(v); })
        .property<Camera::ClearFlags>("clearFlags",
                                      [](Camera& c, const Camera::ClearFlags& v) { c.setClearFlags(v); })
        .property<float>("depth", [](Camera& c, const float& v) { c.setDepth(v); })
        .property<LayerMask>("cullingMask", [](Camera& c, const LayerMask& v) { c.setCullingMask(v); })
        .property<bool>("fog", [](Camera& c, const bool& v) { c.setDrawsFog(v); })
        .property<int>("refreshInterval", [](Camera& c, const int& v) { c.setRefreshInterval(v); })
        .property<std::shared_ptr<const RenderTexture>>(
            "targetTexture", [](Camera& c, const auto& t) { c.setTargetTexture(t); });

    // MeshShading::begin() multiplies the two: colour (1, 0.5, 0) at intensity 2 gives (2, 1, 0)
    // before the air's sun factor.
    registry.add<Light>("Light")
        .property<Color>("color", [](Light& l, const Color& v) { l.setColor(v); })
        .property<float>("intensity", [](Light& l, const float& v) { l.setIntensity(v); });

    // "simulationSpeed" needs its setter, which turns negative values into 0. The plain fields are
    // stored as written; simulate() and emitOne() apply lower limits to duration, emission rate
    // and lifetime when they use them.
    registry.add<ParticleSystem>("ParticleSystem")
        .field("playOnAwake", &ParticleSystem::playOnAwake)
        .field("loop", &ParticleSystem::loop)
        .field("duration", &ParticleSystem::duration)
        .field("emissionRate", &ParticleSystem::emissionRate)
        .field("burstCount", &ParticleSystem::burstCount)
        .field("startLifetime", &ParticleSystem::startLifetime)
        .field("startSpeed", &ParticleSystem::startSpeed)
        .field("startSize", &ParticleSystem::startSize)
        .field("endSize", &ParticleSystem::endSize)
        .field("startColor", &ParticleSystem::startColor)
        .field("endColor", &ParticleSystem::endColor)
        .field("gravityModifier", &ParticleSystem::gravityModifier)
        .property<float>("simulationSpeed",
                         [](ParticleSystem& p, const float& v) { p.setSimulationSpeed(v); })
        .field("maxParticles", &ParticleSystem::maxParticles)
        .property<SimulationSpace>(
            "simulationSpace", [](ParticleSystem& p, const SimulationSpace& v) { p.worldSpace = v.world; })
        .field("shape", &ParticleSystem::shape)
        .field("shapeAngle", &ParticleSystem::shapeAngle)
        .field("shapeRadius", &ParticleSystem::shapeRadius)
        .field("shapeSize", &ParticleSystem::shapeSize)
        .field("blend", &ParticleSystem::blend)
        .field("renderMode", &ParticleSystem::renderMode)
        .field("lengthScale", &ParticleSystem::lengthScale)
        .field("velocityScale", &ParticleSystem::velocityScale);

    // The key "time" fills the member called lifetime; the other field keys match their members'
    // names.
    registry.add<TrailEmitter>("TrailEmitter")
        .property<bool>("emitting", [](TrailEmitter& t, const bool& v) { t.setEmitting(v); })
        .field("time", &TrailEmitter::lifetime)
        .field("width", &TrailEmitter::width)
        .field("endWidth", &TrailEmitter::endWidth)
        .field("color", &TrailEmitter::color)
        .field("endColor", &TrailEmitter::endColor)
        .field("minVertexDistance", &TrailEmitter::minVertexDistance)
        .field("alignment", &TrailEmitter::alignment);

    registry.add<FollowPosition>("FollowPosition")
        .field("target", &FollowPosition::target)
        .field("offset", &FollowPosition::offset);
    registry.add<CameraRig>("CameraRig")
        .property<Ref<Transform>>("follow", [](CameraRig& r, const Ref<Transform>& t) { r.setFollow(t); })
        .property<Ref<Transform>>("lookAt", [](CameraRig& r, const Ref<Transform>& t) { r.setLookAt(t); })
        .property<Ref<Camera>>("camera", [](CameraRig& r, const Ref<Camera>& c) { r.setCamera(c); })
        .property<Ref<Transform>>("mount", [](CameraRig& r, const Ref<Transform>& t) { r.setMount(t); })
        .property<Vec3>("shoulderOffset", [](CameraRig& r, const Vec3& v) { r.setShoulderOffset(v); })
        .property<Vec3>("lookAtOffset", [](CameraRig& r, const Vec3& v) { r.setLookAtOffset(v); })
        .property<float>("positionDamping", [](CameraRig& r, const float& v) { r.setPositionDamping(v); })
        .property<float>("rotationDamping", [](CameraRig& r, const float& v) { r.setRotationDamping(v); });
}

} // namespace

void registerRender(Registration& r) {
    registerComponents(r.registry);
    // Runs with the scene and its definition. MeshRenderer::onEnable() looks up the scene's
    // RenderWorld and skips joining when there is none, so the world has to be in place before the
    // components are enabled.
    r.setup.addSystemFactory([](Scene& scene, const SceneDef& def) {
        scene.addSystem<RenderWorld>();
        // The definition is const, and nlohmann's operator[] on a const object requires the key to
        // exist, hence the check.
        if (def.settings.contains("render")) {
            scene.addSystem<RenderSettings>(RenderSettings::fromJson(def.settings["render"], def.file));
        } else {
            // A scene without a "render" block still gets the system, with default settings.
            scene.addSystem<RenderSettings>();
        }
    });
    r.assets.setLoader<Mesh>([](const std::string& path) { return Mesh::loadFile(path); });
    r.assets.setLoader<Texture>([](const std::string& path) { return Texture::loadFile(path); });
    // Captures the asset library rather than r, so the loader does not depend on the Registration
    // object still being there when a material is loaded. Textures named in a material file are
    // fetched through the same library, which uses the Texture loader set above.
    r.assets.setLoader<SharedMaterial>([&assets = r.assets](const std::string& path) {
        return SharedMaterial::loadFile(
            path, [&assets](const std::string& texture) { return assets.get<Texture>(texture); });
    });
    r.assets.setLoader<RenderTexture>([](const std::string& path) { return RenderTexture::loadFile(path); });
}

} // namespace turf

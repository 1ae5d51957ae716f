/*
 * Turns parsed definitions into live objects in two passes. createTree makes each object with its
 * components and children and notes them in a BuildContext; applyFields then runs the setters
 * against that context, so a field can refer to an object that comes later in the file. build and
 * instantiate wrap both passes in a creation batch, while buildObjects leaves the batch to its
 * caller.
 */
#include "platform/scenefile/SceneBuilder.h"

#include <map>

#include "platform/scene/Scene.h"
#include "platform/scenefile/ComponentRegistry.h"

namespace turf {

namespace {

class BuildContext final : public InstanceContext {
public:
    GameObject* object(const std::string& id) const override {
        auto it = byId.find(id);
        return it == byId.end() ? nullptr : it->second.get();
    }
    std::map<std::string, Ref<GameObject>> byId;
    // The ComponentDef pointers point into the SceneDef, which must stay unchanged until
    // applyFields is done.
    std::vector<std::pair<const ComponentDef*, Ref<Component>>> components;
};

GameObject& createTree(const ObjectDef& def, Scene& scene, Transform* parent, BuildContext& ctx) {
    GameObject& o = scene.createObject(def.name, parent);
    o.setTag(def.tag);
    o.setLayer(def.layer);
    o.transform().setLocalPosition(def.position);
    o.transform().setLocalEulerAngles(def.rotation);
    o.transform().setLocalScale(def.scale);
    o.setActive(def.active);
    ctx.byId.try_emplace(def.id, &o);
    for (const ComponentDef& c : def.components) {
        Component& component = c.type->create(o);
        component.setEnabled(c.enabled);
        ctx.components.emplace_back(&c, &component);
    }
    for (const ObjectDef& child : def.children) {
        createTree(child, scene, &o.transform(), ctx);
    }
    return o;
}

void applyFields(const BuildContext& ctx) {
    for (const auto& [def, ref] : ctx.components) {
        Component* c = ref.get();
        if (c == nullptr) {
            continue;
        }
        for (const auto& [name, setter] : def->setters) {
            setter(*c, ctx);
        }
    }
}

std::vector<GameObject*> buildInto(const SceneDef& def, Scene& scene, Transform* parent, BuildContext& ctx) {
    std::vector<GameObject*> roots;
    for (const ObjectDef& root : def.roots) {
        roots.push_back(&createTree(root, scene, parent, ctx));
    }
    applyFields(ctx);
    return roots;
}

} // namespace

std::vector<GameObject*> SceneBuilder::buildObjects(const SceneDef& def, Scene& scene, Transform* parent) {
    BuildContext ctx;
    return buildInto(def, scene, parent, ctx);
}

std::vector<GameObject*> SceneBuilder::build(const SceneDef& def, Scene& scene,
                                             const BeforeCreate& beforeCreate) {
    scene.beginCreationBatch();
    std::vector<GameObject*> roots;
    try {
        BuildContext ctx;
        roots = buildInto(def, scene, nullptr, ctx);
    } catch (...) {
        // The batch has to be closed on failure too, or the scene would stay in it; the empty
        // callback keeps beforeCreate from seeing half-built objects.
        scene.endCreationBatch([](const std::vector<Component*>&) {});
        throw;
    }
    // Outside the try, so an exception from beforeCreate does not close the batch a second time.
    scene.endCreationBatch(beforeCreate);
    return roots;
}

GameObject& SceneBuilder::instantiate(const TemplateDef& def, Scene& scene, const Vec3& position,
                                      const Quat& rotation, Transform* parent,
                                      const BeforeCreate& beforeCreate) {
    scene.beginCreationBatch();
    GameObject* root = nullptr;
    try {
        BuildContext ctx;
        // front() needs at least one root; TemplateLibrary::get admits only files with exactly
        // one.
        root = buildInto(def, scene, parent, ctx).front();
        // Replaces the position and rotation the template gives its root but keeps its scale. Done
        // before the batch closes, so that beforeCreate already sees the final place.
        root->transform().setPosition(position);
        root->transform().setRotation(rotation);
    } catch (...) {
        scene.endCreationBatch([](const std::vector<Component*>&) {});
        throw;
    }
    scene.endCreationBatch(beforeCreate);
    return *root;
}

} // namespace turf

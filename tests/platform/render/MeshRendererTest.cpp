#include "platform/render/MeshRenderer.h"

#include <gtest/gtest.h>

#include "RenderTestWorld.h"
#include "TempAssets.h"
#include "platform/scenefile/SceneLoadError.h"

namespace turf {
namespace {

MeshRenderer& rendererOf(Scene& scene, const char* name) {
    return *scene.find(name)->getComponent<MeshRenderer>();
}

TEST(MeshRenderer, MaterialIsAPrivateCopyMadeOnFirstAccess) {
    test::RenderWorld world;
    Scene& scene = world.loadObjects(R"([
        {"name": "A", "components": [{"type": "MeshRenderer", "mesh": "capsule"}]},
        {"name": "B", "components": [{"type": "MeshRenderer", "mesh": "capsule"}]}])");
    MeshRenderer& a = rendererOf(scene, "A");
    MeshRenderer& b = rendererOf(scene, "B");
    auto skin = std::make_shared<Material>(Color{0.8f, 0.6f, 0.5f, 1});
    a.setSharedMaterial(skin);
    b.setSharedMaterial(skin);

    Material& own = a.material();
    own.setColor({0.3f, 0.3f, 0.3f, 0.3f});
    EXPECT_EQ(&a.material(), &own) << "later accesses keep the same private copy";
    EXPECT_EQ(a.sharedMaterial().get(), &own) << "the copy is what gets drawn";
    EXPECT_EQ(b.sharedMaterial(), skin);
    EXPECT_EQ(b.sharedMaterial()->color(), (Color{0.8f, 0.6f, 0.5f, 1}));
    EXPECT_EQ(skin->color(), (Color{0.8f, 0.6f, 0.5f, 1}));

    // Changing the shared material still reaches the renderers that share it.
    skin->setColor({0, 0, 1, 1});
    EXPECT_EQ(b.sharedMaterial()->color(), (Color{0, 0, 1, 1}));
    EXPECT_EQ(a.material().color(), (Color{0.3f, 0.3f, 0.3f, 0.3f}));
}

TEST(MeshRenderer, MaterialFilesAreSharedAndColourFieldsStayOwn) {
    test::TempAssets assets;
    assets.write("materials/Skin.json", R"({"color": "#cc9980", "unlit": false})");
    test::RenderWorld world(assets.root());
    // "color" sorts before "material" in a JSON object; the override must still win.
    Scene& scene = world.loadObjects(R"([
        {"name": "Head", "components": [{"type": "MeshRenderer", "mesh": "sphere", "material": "materials/Skin.json"}]},
        {"name": "Hand", "components": [{"type": "MeshRenderer", "mesh": "sphere", "material": "materials/Skin.json"}]},
        {"name": "Shirt", "components": [{"type": "MeshRenderer", "mesh": "box", "color": [1, 0, 0],
                                          "material": "materials/Skin.json"}]}])");
    MeshRenderer& head = rendererOf(scene, "Head");
    MeshRenderer& hand = rendererOf(scene, "Hand");
    MeshRenderer& shirt = rendererOf(scene, "Shirt");
    EXPECT_EQ(head.sharedMaterial(), hand.sharedMaterial());
    EXPECT_FALSE(head.hasOwnMaterial());
    EXPECT_NEAR(head.sharedMaterial()->color().r, 0.8f, 1e-6f);
    EXPECT_TRUE(shirt.hasOwnMaterial());
    EXPECT_EQ(shirt.sharedMaterial()->color(), (Color{1, 0, 0, 1}));

    // A hit flash on the head leaves the hand alone.
    head.material().setColor({0.5f, 0.5f, 0.5f, 0.5f});
    EXPECT_NEAR(hand.sharedMaterial()->color().r, 0.8f, 1e-6f);
}

TEST(MeshRenderer, MeshFieldTakesPrimitivesAndMeshFiles) {
    test::TempAssets assets;
    assets.write("meshes/Tri.json", R"({"vertices": [0,0,0, 0,1,0, 1,0,0], "indices": [0, 1, 2]})");
    test::RenderWorld world(assets.root());
    Scene& scene = world.loadObjects(R"([
        {"name": "Box", "components": [{"type": "MeshRenderer", "mesh": "box"}]},
        {"name": "Tri", "components": [{"type": "MeshRenderer", "mesh": "meshes/Tri.json"}]},
        {"name": "Tri2", "components": [{"type": "MeshRenderer", "mesh": "meshes/Tri.json"}]}])");
    EXPECT_EQ(rendererOf(scene, "Box").mesh(), Mesh::primitive(Mesh::Primitive::Box));
    ASSERT_NE(rendererOf(scene, "Tri").mesh(), nullptr);
    EXPECT_EQ(rendererOf(scene, "Tri").mesh()->triangleCount(), 1u);
    EXPECT_EQ(rendererOf(scene, "Tri").mesh(), rendererOf(scene, "Tri2").mesh()) << "loaded once";
}

TEST(MeshRenderer, BadMeshOrMaterialIsASceneLoadError) {
    test::TempAssets assets;
    assets.write("meshes/Broken.json", R"({"vertices": [0,0,0], "indices": [0, 1, 2]})");
    assets.write("materials/Odd.json", R"({"colour": [1, 0, 0]})");
    assets.write("materials/Blinding.json", R"({"color": [1e39, 0, 0]})");
    const char* cases[] = {
        R"({"type": "MeshRenderer", "mesh": "cone"})",
        R"({"type": "MeshRenderer", "mesh": 3})",
        R"({"type": "MeshRenderer", "mesh": "meshes/Missing.json"})",
        R"({"type": "MeshRenderer", "mesh": "meshes/Broken.json"})",
        R"({"type": "MeshRenderer", "material": "materials/Odd.json"})",
        R"({"type": "MeshRenderer", "material": "materials/Blinding.json"})",
    };
    for (const char* component : cases) {
        test::RenderWorld world(assets.root());
        const std::string objects = std::string(R"([{"name": "Body", "components": [)") + component + "]}]";
        try {
            world.loadObjects(objects.c_str());
            ADD_FAILURE() << "accepted " << component;
        } catch (const SceneLoadError& e) {
            EXPECT_EQ(e.object(), "Body") << component;
            EXPECT_TRUE(e.field() == "MeshRenderer.mesh" || e.field() == "MeshRenderer.material") << e.what();
        }
    }
}

} // namespace
} // namespace turf

/*
 * Loads small JSON scenes and checks which Material each MeshRenderer ends up with, how its mesh
 * and material fields resolve to files, and how bad fields are reported. The central distinction
 * is between sharedMaterial(), which reads what is drawn, and material(), which gives the renderer
 * a copy of its own before handing it out for changes. Tests that need files write them into a
 * TempAssets folder first and pass its root to the RenderTestWorld, because the paths in the scene
 * are resolved while it loads. Failures surface as SceneLoadError, which names the object and the
 * field.
 */
#include "platform/render/MeshRenderer.h"

#include <cstdint>
#include <filesystem>
#include <vector>

#include <gtest/gtest.h>

#include "RenderTestWorld.h"
#include "TempAssets.h"
#include "platform/image/PngFile.h"
#include "platform/scenefile/SceneLoadError.h"

namespace turf {
namespace {

// Neither the lookup nor the component is checked for null, so the name must belong to an object
// in the loaded scene that carries a MeshRenderer.
MeshRenderer& rendererOf(Scene& scene, const char* name) {
    return *scene.find(name)->getComponent<MeshRenderer>();
}

TEST(MeshRenderer, MaterialIsAPrivateCopyMadeOnFirstAccess) {
    test::RenderTestWorld world;
    Scene& scene = world.loadObjects(R"([
        {"name": "A", "components": [{"type": "MeshRenderer", "mesh": "capsule"}]},
        {"name": "B", "components": [{"type": "MeshRenderer", "mesh": "capsule"}]}])");
    MeshRenderer& a = rendererOf(scene, "A");
    MeshRenderer& b = rendererOf(scene, "B");
    auto skin = std::make_shared<Material>(Color{0.8f, 0.6f, 0.5f, 1});
    a.setSharedMaterial(skin);
    b.setSharedMaterial(skin);

    // The copy is made here, so both renderers must already hold skin; from this call on, a and b
    // draw with different objects.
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

TEST(MeshRenderer, RenderersWithoutMaterialDrawWhiteAndChangeOnlyThemselves) {
    test::RenderTestWorld world;
    Scene& scene = world.loadObjects(R"([
        {"name": "A", "components": [{"type": "MeshRenderer", "mesh": "box"}]},
        {"name": "B", "components": [{"type": "MeshRenderer", "mesh": "box"}]}])");
    MeshRenderer& a = rendererOf(scene, "A");
    MeshRenderer& b = rendererOf(scene, "B");
    // A default-constructed Material serves as the reference, so the test follows the default
    // colour instead of repeating its numbers.
    const Material white;
    // Only sharedMaterial() is read in this loop: calling material() would give each renderer its
    // own copy, and the fallback would no longer be what is tested.
    for (const MeshRenderer* r : {&a, &b}) {
        // A fatal check, because the lines below dereference the pointer.
        ASSERT_NE(r->sharedMaterial(), nullptr);
        EXPECT_EQ(r->sharedMaterial()->color(), white.color());
        EXPECT_FALSE(r->sharedMaterial()->transparent());
        EXPECT_EQ(r->sharedMaterial()->texture(), nullptr);
    }

    // Neither renderer was given a material, so this write must land in a copy. If it reached the
    // common fallback, b would turn red and transparent too.
    a.material().setColor({1, 0, 0, 1});
    a.material().setTransparent(true);
    EXPECT_EQ(b.sharedMaterial()->color(), white.color());
    EXPECT_FALSE(b.sharedMaterial()->transparent());

    // Dropping a shared material goes back to white, not to the last one changed.
    a.setSharedMaterial(nullptr);
    EXPECT_EQ(a.sharedMaterial()->color(), white.color());
    EXPECT_FALSE(a.sharedMaterial()->transparent());
}

TEST(MeshRenderer, MaterialFilesAreSharedAndColourFieldsStayOwn) {
    test::TempAssets assets;
    assets.write("materials/Skin.json", R"({"color": "#cc9980", "unlit": false})");
    test::RenderTestWorld world(assets.root());
    // "color" sorts before "material" in a JSON object; the override must still win.
    Scene& scene = world.loadObjects(R"([
        {"name": "Head", "components": [{"type": "MeshRenderer", "mesh": "sphere", "material": "materials/Skin.json"}]},
        {"name": "Hand", "components": [{"type": "MeshRenderer", "mesh": "sphere", "material": "materials/Skin.json"}]},
        {"name": "Shirt", "components": [{"type": "MeshRenderer", "mesh": "box", "color": [1, 0, 0],
                                          "material": "materials/Skin.json"}]}])");
    MeshRenderer& head = rendererOf(scene, "Head");
    MeshRenderer& hand = rendererOf(scene, "Hand");
    MeshRenderer& shirt = rendererOf(scene, "Shirt");
    // Compares pointers, not colours: two fields naming the same path must yield one Material
    // object.
    EXPECT_EQ(head.sharedMaterial(), hand.sharedMaterial());
    EXPECT_FALSE(head.hasOwnMaterial());
    // The red byte cc is 204, and 204 / 255 = 0.8; the tolerance absorbs float rounding.
    EXPECT_NEAR(head.sharedMaterial()->color().r, 0.8f, 1e-6f);
    EXPECT_TRUE(shirt.hasOwnMaterial());
    // The scene gives three components, so alpha is filled in as 1.
    EXPECT_EQ(shirt.sharedMaterial()->color(), (Color{1, 0, 0, 1}));

    // A hit flash on the head leaves the hand alone.
    head.material().setColor({0.5f, 0.5f, 0.5f, 0.5f});
    EXPECT_NEAR(hand.sharedMaterial()->color().r, 0.8f, 1e-6f);
}

TEST(MeshRenderer, MeshFieldTakesPrimitivesAndMeshFiles) {
    test::TempAssets assets;
    assets.write("meshes/Tri.json", R"({"vertices": [0,0,0, 0,1,0, 1,0,0], "indices": [0, 1, 2]})");
    test::RenderTestWorld world(assets.root());
    Scene& scene = world.loadObjects(R"([
        {"name": "Box", "components": [{"type": "MeshRenderer", "mesh": "box"}]},
        {"name": "Tri", "components": [{"type": "MeshRenderer", "mesh": "meshes/Tri.json"}]},
        {"name": "Tri2", "components": [{"type": "MeshRenderer", "mesh": "meshes/Tri.json"}]}])");
    // Pointer equality again: asking for the same primitive twice returns the same mesh object.
    EXPECT_EQ(rendererOf(scene, "Box").mesh(), Mesh::primitive(Mesh::Primitive::Box));
    ASSERT_NE(rendererOf(scene, "Tri").mesh(), nullptr);
    EXPECT_EQ(rendererOf(scene, "Tri").mesh()->triangleCount(), 1u);
    EXPECT_EQ(rendererOf(scene, "Tri").mesh(), rendererOf(scene, "Tri2").mesh()) << "loaded once";
}

// Writes a real PNG of uniform pixels, four bytes each, so a 64 x 32 picture needs 8192 bytes. The
// ASSERT inside makes the void return type necessary, and when it fails it leaves only this
// helper, not the test that called it.
void writeTexture(const test::TempAssets& assets, const std::string& path, int width, int height) {
    // The folder must exist before the file can be written; create_directories accepts one that is
    // already there, so several textures can share a folder.
    std::filesystem::create_directories(std::filesystem::path(assets.root() + "/" + path).parent_path());
    const std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width * height * 4), 200);
    ASSERT_TRUE(writePng(assets.root() + "/" + path, width, height, 4, pixels.data(), false));
}

TEST(MeshRenderer, MaterialFilesNameATextureAndTheMetresItCovers) {
    test::TempAssets assets;
    writeTexture(assets, "textures/brick.png", 64, 32);
    assets.write("materials/Brick.json", R"({"texture": "textures/brick.png", "tileSize": [6, 6.4]})");
    // Same picture as Brick but no tileSize, which shows below that the size belongs to the
    // material and not to the texture.
    assets.write("materials/Plaster.json", R"({"texture": "textures/brick.png"})");
    test::RenderTestWorld world(assets.root());
    Scene& scene = world.loadObjects(R"([
        {"name": "Wall", "components": [{"type": "MeshRenderer", "mesh": "box", "material": "materials/Brick.json",
                                         "tint": "#808080", "static": true}]},
        {"name": "Shed", "components": [{"type": "MeshRenderer", "mesh": "box", "material": "materials/Plaster.json"}]}])");
    const MeshRenderer& wall = rendererOf(scene, "Wall");
    const Material& brick = *wall.sharedMaterial();
    ASSERT_NE(brick.texture(), nullptr);
    EXPECT_EQ(brick.texture()->width(), 64);
    EXPECT_EQ(brick.texture()->height(), 32);
    // tileSize() is an optional, so its presence is asserted before it is dereferenced.
    ASSERT_TRUE(brick.tileSize().has_value());
    EXPECT_TRUE(math::approximatelyEqual(*brick.tileSize(), Vec2(6, 6.4f)));
    EXPECT_EQ(rendererOf(scene, "Shed").sharedMaterial()->texture(), brick.texture()) << "read once";
    EXPECT_FALSE(rendererOf(scene, "Shed").sharedMaterial()->tileSize().has_value());
    // Hex 80 is 128, so the expected red is 128 / 255, about 0.502, and not exactly one half.
    EXPECT_NEAR(wall.tint().r, 128.0f / 255.0f, 1e-6f);
    EXPECT_TRUE(wall.isStatic());
}

TEST(MeshRenderer, BadMeshOrMaterialIsASceneLoadError) {
    test::TempAssets assets;
    // Three numbers make a single vertex, so indices 1 and 2 point past the end.
    assets.write("meshes/Broken.json", R"({"vertices": [0,0,0], "indices": [0, 1, 2]})");
    // The accepted key is "color"; this spelling must be refused as unknown instead of silently
    // leaving the material white.
    assets.write("materials/Odd.json", R"({"colour": [1, 0, 0]})");
    // 1e39 parses as a double but exceeds the largest float, about 3.4e38, so it would become
    // infinite when narrowed.
    assets.write("materials/Blinding.json", R"({"color": [1e39, 0, 0]})");
    // This picture is valid, so FlatTile and ShortTile can fail only because of their tileSize.
    writeTexture(assets, "textures/ok.png", 8, 8);
    assets.write("textures/fake.png", "not a picture");
    assets.write("materials/NoPicture.json", R"({"texture": "textures/missing.png"})");
    assets.write("materials/FakePicture.json", R"({"texture": "textures/fake.png"})");
    assets.write("materials/NotPng.json", R"({"texture": "textures/ok.jpg"})");
    assets.write("materials/FlatTile.json", R"({"texture": "textures/ok.png", "tileSize": [6, 0]})");
    assets.write("materials/ShortTile.json", R"({"texture": "textures/ok.png", "tileSize": [6]})");
    // The first four components have a faulty mesh, the other seven a faulty material.
    const char* cases[] = {
        R"({"type": "MeshRenderer", "mesh": "cone"})",
        R"({"type": "MeshRenderer", "mesh": 3})",
        R"({"type": "MeshRenderer", "mesh": "meshes/Missing.json"})",
        R"({"type": "MeshRenderer", "mesh": "meshes/Broken.json"})",
        R"({"type": "MeshRenderer", "material": "materials/Odd.json"})",
        R"({"type": "MeshRenderer", "material": "materials/Blinding.json"})",
        R"({"type": "MeshRenderer", "material": "materials/NoPicture.json"})",
        R"({"type": "MeshRenderer", "material": "materials/FakePicture.json"})",
        R"({"type": "MeshRenderer", "material": "materials/NotPng.json"})",
        R"({"type": "MeshRenderer", "material": "materials/FlatTile.json"})",
        R"({"type": "MeshRenderer", "material": "materials/ShortTile.json"})",
    };
    // Each case gets a fresh world, so nothing left by one failed load can affect the next.
    for (const char* component : cases) {
        test::RenderTestWorld world(assets.root());
        const std::string objects = std::string(R"([{"name": "Body", "components": [)") + component + "]}]";
        try {
            world.loadObjects(objects.c_str());
            // Reached only when the load did not throw. The failure is non-fatal, so the remaining
            // cases still run.
            ADD_FAILURE() << "accepted " << component;
        } catch (const SceneLoadError& e) {
            EXPECT_EQ(e.object(), "Body") << component;
            // The table mixes both kinds of fault, so either field is accepted here; e.what() is
            // printed to show which one was reported.
            EXPECT_TRUE(e.field() == "MeshRenderer.mesh" || e.field() == "MeshRenderer.material") << e.what();
        }
    }
}

} // namespace
} // namespace turf

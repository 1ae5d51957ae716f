#pragma once
// The programs meshes are drawn with and the uniforms they share: a camera's view, the
// sun, the ambient light, fog and the shadow map for the lit program; the sun's view
// for the depth-only program that fills the shadow map. Shared by the moving meshes and
// the merged scenery so both are lit alike.
//
// The lit program is built in variants (shadow look-ups, blended, fog mode), each with
// only the code its draws need: on a software rasteriser a branch not taken still costs.
// Variants are built when first asked for. Private to the renderer: includes GL.

#include <map>
#include <memory>

#include <epoxy/gl.h>

#include "platform/math/MathUtil.h"
#include "platform/render/GlProgram.h"
#include "platform/render/RenderSettings.h"

namespace turf {

class Camera;
class Light;

namespace render {

// Attribute locations of shaders/mesh.vert (and shadow.vert), for the vertex arrays of
// both batchers.
namespace meshAttribute {
constexpr GLuint kPosition = 0, kNormal = 1, kUv = 2, kModel = 3, kNormalMatrix = 7, kColor = 10,
                 kTexture = 11;
} // namespace meshAttribute

class MeshShading {
public:
    static constexpr int kTextureUnit = 0;
    static constexpr int kShadowUnit = 1;

    // What the lit program needs of the shadow map; no texture draws without one.
    struct Shadow {
        int taps = 0; // 1 or 4
        float texel = 0;
        Mat4 lookup{1.0f}; // world to shadow-map coordinates
        Vec2 centre{0.0f};
        float fadeStart = 0;
        float fadeEnd = 0;
        GLuint texture = 0;
    };

    // Throws std::runtime_error when the shaders cannot be built.
    void initialise();
    // Takes the camera's scene uniforms for the draws that follow; `sun` may be null.
    void begin(const Camera& camera, const Mat4& viewProjection, const Light* sun,
               const RenderSettings& settings, const Shadow& shadow);
    // Puts the variant for this kind of draw in use, with the camera's uniforms.
    void setKind(bool unlit, bool transparent);
    // Textures laid out by size need the bounds of the mesh being drawn (after setKind).
    void setMeshBounds(const Vec3& min, const Vec3& max);
    // Puts the depth-only program in use, seen from the sun.
    void beginDepth(const Mat4& lightViewProjection);

private:
    struct View {
        Mat4 viewProjection{1.0f};
        Vec3 lightDirection{0.0f, -1.0f, 0.0f};
        Vec3 lightColour{0.0f};
        Color ambientSky, ambientGround, fogColor;
        Vec3 eye{0.0f};
        Vec3 forward{0.0f, 0.0f, 1.0f};
        Vec3 fogParams{0.0f};
        int fogMode = 0;
        Shadow shadow;
    };
    struct Variant {
        GlProgram program;
        std::uint64_t view = 0; // the view whose uniforms it holds
    };

    Variant& variant(int taps, bool transparent, int fog);
    void send(Variant& v);

    std::map<int, std::unique_ptr<Variant>> variants_;
    Variant* current_ = nullptr;
    View view_;
    std::uint64_t viewSerial_ = 0;
    GlProgram depth_;
};

} // namespace render
} // namespace turf

#version 330 core
// Built in variants, as mesh.frag: SHADOW_TAPS, TRANSPARENT and FOG_MODE are defined
// before this file is compiled.
// Moving meshes come instanced (one model matrix, colour and texture slot per instance);
// the merged scenery comes pre-transformed, with those attributes held constant.
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 iModel0;
layout(location = 4) in vec4 iModel1;
layout(location = 5) in vec4 iModel2;
layout(location = 6) in vec4 iModel3;
layout(location = 7) in vec3 iNormal0;
layout(location = 8) in vec3 iNormal1;
layout(location = 9) in vec3 iNormal2;
layout(location = 10) in vec4 iColor;
layout(location = 11) in vec3 iTexture; // layer; tile width and height in metres (0: the mesh's own coordinates)
uniform mat4 uViewProjection;
uniform mat4 uShadowMatrix; // world to shadow-map coordinates
uniform vec3 uBoundsMin;    // of the mesh being drawn, for textures laid out by size
uniform vec3 uBoundsMax;
uniform vec3 uLightDirection; // the way the light travels
uniform vec3 uLightColor;     // colour times intensity
uniform vec3 uAmbientSky;     // ambient light from above
uniform vec3 uAmbientGround;  // and from below
uniform vec3 uCameraPosition;
uniform vec3 uCameraForward;
uniform float uUnlit; // 0 or 1
// Lit per vertex: the city is flat faces, on which that is exact, and a software
// rasteriser pays for every value a pixel interpolates and every operation it does.
out vec3 vLit; // the colour as ambient light (and, without shadows, the sun) shows it
out vec2 vUv;
flat out float vLayer; // the same over a whole mesh
#if FOG_MODE > 0
out float vDepth; // along the view: exact at every pixel, being linear in the position
#endif
#if TRANSPARENT
out float vAlpha;
#endif
#if SHADOW_TAPS > 0
out vec3 vSunLit; // what the sun adds where nothing shadows it
out vec2 vGround; // world x, z
out vec3 vShadow;
#endif

// Metres from the mesh's edge to p along an axis direction of either sign.
float metresAlong(vec3 p, vec3 dir, vec3 scale) {
    int k = abs(dir.x) > 0.5 ? 0 : (abs(dir.y) > 0.5 ? 1 : 2);
    float s = dir[k] > 0.0 ? 1.0 : -1.0;
    float edge = s > 0.0 ? uBoundsMin[k] : -uBoundsMax[k];
    return (p[k] * s - edge) * scale[k];
}

// The same layout the scenery batch bakes (StaticBatch::tiledUv): one repeat per tile of
// each face, from its lower left edge, upright as seen from outside.
vec2 tiledUv(vec3 p, vec3 n, vec3 scale, vec2 tile) {
    vec3 a = abs(n);
    vec3 axis = a.x >= a.y && a.x >= a.z ? vec3(sign(n.x), 0.0, 0.0)
              : (a.y >= a.z ? vec3(0.0, sign(n.y), 0.0) : vec3(0.0, 0.0, sign(n.z)));
    vec3 up = abs(axis.y) > 0.5 ? vec3(0.0, 0.0, 1.0) : vec3(0.0, 1.0, 0.0);
    vec3 right = cross(up, -axis);
    return vec2(metresAlong(p, right, scale) / tile.x, 1.0 - metresAlong(p, up, scale) / tile.y);
}

void main() {
    mat4 model = mat4(iModel0, iModel1, iModel2, iModel3);
    vec4 world = model * vec4(aPosition, 1.0);
    vec3 normal = normalize(mat3(iNormal0, iNormal1, iNormal2) * aNormal);
    vec3 ambient = mix(uAmbientGround, uAmbientSky, normal.y * 0.5 + 0.5);
    vec3 sun = uLightColor * max(dot(normal, -uLightDirection), 0.0);
    // Unlit meshes show their colour as it is (uUnlit 1). Chosen here rather than in
    // a variant of its own: one software rasteriser draws wrong colours when the lit and
    // the unlit vertex programs differ.
#if SHADOW_TAPS > 0
    vLit = iColor.rgb * mix(ambient, vec3(1.0), uUnlit);
    vSunLit = iColor.rgb * sun * (1.0 - uUnlit);
#else
    vLit = iColor.rgb * mix(ambient + sun, vec3(1.0), uUnlit);
#endif
#if FOG_MODE > 0
    vDepth = dot(world.xyz - uCameraPosition, uCameraForward);
#endif
#if TRANSPARENT
    vAlpha = iColor.a;
#endif
    vec2 uv = aUv;
    if (iTexture.y > 0.0) {
        vec3 scale = vec3(length(model[0].xyz), length(model[1].xyz), length(model[2].xyz));
        uv = tiledUv(aPosition, aNormal, scale, iTexture.yz);
    }
    vUv = uv;
    vLayer = iTexture.x;
#if SHADOW_TAPS > 0
    vGround = world.xz;
    // Pushed out along the normal a little so lit faces do not shadow themselves.
    vShadow = (uShadowMatrix * vec4(world.xyz + normal * 0.06, 1.0)).xyz;
#endif
    gl_Position = uViewProjection * world;
}

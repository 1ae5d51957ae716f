#version 330 core
// Built in variants, so that a software rasteriser runs no code a draw does not need:
// SHADOW_TAPS (0 no shadow map, 1 one filtered look-up, 4 four), TRANSPARENT (0 or 1)
// and FOG_MODE (0 none, 1 linear, 2 exponential, 3 exponential squared) are defined
// before this file is compiled. Light arrives from mesh.vert; fog goes by depth along
// the view.
in vec3 vLit;
in vec2 vUv;
flat in float vLayer;
#if FOG_MODE > 0
in float vDepth;
uniform vec3 uFogParams; // start, end, density
uniform vec3 uFogColor;
#endif
#if TRANSPARENT
in float vAlpha;
#endif
#if SHADOW_TAPS > 0
in vec3 vSunLit;
in vec2 vGround;
in vec3 vShadow;
uniform sampler2DShadow uShadowMap;
uniform float uShadowTexel; // one texel of the shadow map, in its coordinates
uniform vec4 uShadowFade;   // centre x, z; the distances where shadows start and finish fading
#endif
uniform sampler2DArray uTextures;
out vec4 fragColor;

#if SHADOW_TAPS > 0
float sunlight() {
#if SHADOW_TAPS == 1
    float lit = texture(uShadowMap, vShadow);
#else
    float t = uShadowTexel;
    float lit = 0.25 * (texture(uShadowMap, vShadow + vec3(-0.9 * t, -0.4 * t, 0.0)) +
                        texture(uShadowMap, vShadow + vec3(0.4 * t, -0.9 * t, 0.0)) +
                        texture(uShadowMap, vShadow + vec3(0.9 * t, 0.4 * t, 0.0)) +
                        texture(uShadowMap, vShadow + vec3(-0.4 * t, 0.9 * t, 0.0)));
#endif
    // Shadows fade out before the map's edge instead of stopping at a line; beyond its
    // depth everything is lit.
    float fade = smoothstep(uShadowFade.z, uShadowFade.w, length(vGround - uShadowFade.xy));
    return mix(lit, 1.0, max(fade, float(vShadow.z > 1.0)));
}
#endif

void main() {
    vec4 texel = texture(uTextures, vec3(vUv, vLayer));
#if SHADOW_TAPS > 0
    vec3 colour = (vLit + vSunLit * sunlight()) * texel.rgb;
#else
    vec3 colour = vLit * texel.rgb;
#endif
#if FOG_MODE == 1
    colour = mix(uFogColor, colour, clamp((uFogParams.y - vDepth) / max(uFogParams.y - uFogParams.x, 1e-4), 0.0, 1.0));
#elif FOG_MODE == 2
    colour = mix(uFogColor, colour, exp(-uFogParams.z * vDepth));
#elif FOG_MODE == 3
    float x = uFogParams.z * vDepth;
    colour = mix(uFogColor, colour, exp(-x * x));
#endif
#if TRANSPARENT
    fragColor = vec4(colour, vAlpha * texel.a);
#else
    fragColor = vec4(colour, 1.0);
#endif
}

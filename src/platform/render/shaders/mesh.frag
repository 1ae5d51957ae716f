#version 330 core
in vec3 vNormal;
in vec3 vWorld;
in vec4 vColor;
uniform vec3 uLightDirection; // the way the light travels
uniform vec3 uLightColor;     // colour times intensity
uniform vec3 uAmbient;
uniform int uUnlit;
uniform int uTransparent;
uniform vec3 uCameraPosition;
uniform int uFogMode;    // 0 none, 1 linear, 2 exponential, 3 exponential squared
uniform vec3 uFogParams; // start, end, density
uniform vec3 uFogColor;
out vec4 fragColor;
void main() {
    vec3 colour = vColor.rgb;
    if (uUnlit == 0) {
        vec3 n = normalize(vNormal);
        float direct = max(dot(n, -uLightDirection), 0.0);
        colour *= uAmbient + uLightColor * direct;
    }
    float distance = length(vWorld - uCameraPosition);
    float visibility = 1.0;
    if (uFogMode == 1) {
        visibility = clamp((uFogParams.y - distance) / max(uFogParams.y - uFogParams.x, 1e-4), 0.0, 1.0);
    } else if (uFogMode == 2) {
        visibility = exp(-uFogParams.z * distance);
    } else if (uFogMode == 3) {
        float x = uFogParams.z * distance;
        visibility = exp(-x * x);
    }
    fragColor = vec4(mix(uFogColor, colour, visibility), uTransparent == 1 ? vColor.a : 1.0);
}

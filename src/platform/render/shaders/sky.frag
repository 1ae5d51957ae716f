#version 330 core
in vec2 vNdc;
uniform mat4 uInverseViewProjection;
uniform vec3 uCameraPosition;
uniform vec3 uZenith;
uniform vec3 uHorizon;
uniform vec3 uSunDirection; // toward the sun
uniform vec3 uSunColor;
out vec4 fragColor;
void main() {
    vec4 far = uInverseViewProjection * vec4(vNdc, 1.0, 1.0);
    vec3 dir = normalize(far.xyz / far.w - uCameraPosition);
    // The horizon band is narrow and the zenith colour takes over quickly, as in haze.
    float up = clamp(dir.y, 0.0, 1.0);
    vec3 colour = mix(uHorizon, uZenith, pow(up, 0.45));
    float toSun = max(dot(dir, uSunDirection), 0.0);
    colour += uSunColor * (pow(toSun, 600.0) * 2.0 + pow(toSun, 12.0) * 0.18);
    fragColor = vec4(colour, 1.0);
}

#version 330 core
in vec4 vColor;
in vec2 vUv;
uniform int uSoft; // particles: a round spot fading to its rim
out vec4 fragColor;
void main() {
    float alpha = vColor.a;
    if (uSoft == 1) {
        float r = length(vUv * 2.0 - 1.0);
        alpha *= 1.0 - smoothstep(0.5, 1.0, r);
    }
    if (alpha <= 0.002) {
        discard;
    }
    fragColor = vec4(vColor.rgb, alpha);
}

#version 330 core
// Plain panels and bars: most of the HUD's pixels, so no texture fetch for them.
in vec4 vColor;
out vec4 fragColor;
void main() {
    fragColor = vColor;
}

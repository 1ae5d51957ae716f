#version 330 core
// The smaller 3D picture, filtered by the sampler; opaque, whatever blending left in
// its alpha.
uniform sampler2D uPicture;
in vec2 vUv;
out vec4 fragColor;
void main() {
    fragColor = vec4(texture(uPicture, vUv).rgb, 1.0);
}

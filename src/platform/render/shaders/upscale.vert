#version 330 core
// Two triangles over exactly the screen, the picture's corners on the screen's.
const int kCorners[6] = int[6](0, 1, 2, 2, 1, 3); // of (0,0) (1,0) (0,1) (1,1)
out vec2 vUv;
void main() {
    int corner = kCorners[gl_VertexID];
    vUv = vec2(float(corner & 1), float(corner >> 1));
    gl_Position = vec4(vUv * 2.0 - 1.0, 0.0, 1.0);
}

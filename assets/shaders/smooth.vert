// One triangle that covers the screen, made from the vertex number alone.
out vec2 v_Uv;

void main() {
    vec2 corner = vec2(float((gl_VertexID & 1) << 2), float((gl_VertexID & 2) << 1));
    v_Uv = corner * 0.5;
    gl_Position = vec4(corner - 1.0, 0.0, 1.0);
}

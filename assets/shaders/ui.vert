// Interface triangles: see UIVertex.
uniform mat4 u_ViewProjection;

layout(location = 0) in vec3 a_Position;
layout(location = 1) in vec2 a_Uv;
layout(location = 2) in vec4 a_Color;
layout(location = 3) in vec4 a_BorderColor;
layout(location = 4) in vec4 a_Shape;
layout(location = 5) in float a_Softness;

out vec2 v_Uv;
out vec4 v_Color;
flat out vec4 v_BorderColor;
flat out vec4 v_Shape;
flat out float v_Softness;

vec4 Premultiplied(vec4 color) { return vec4(color.rgb * color.a, color.a); }

void main() {
    gl_Position = u_ViewProjection * vec4(a_Position, 1.0);
    v_Uv = a_Uv;
    v_Color = Premultiplied(a_Color);
    v_BorderColor = Premultiplied(a_BorderColor);
    v_Shape = a_Shape;
    v_Softness = a_Softness;
}

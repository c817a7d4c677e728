// Compiled once for each UIShading. Every colour here has premultiplied alpha.
uniform sampler2D u_Texture;

in vec2 v_Uv;
in vec4 v_Color;
flat in vec4 v_BorderColor;
flat in vec4 v_Shape;
flat in float v_Softness;

out vec4 o_Color;

// How far the texture coordinates move from one pixel to the next.
float PixelStep() {
    vec2 across = dFdx(v_Uv);
    vec2 up = dFdy(v_Uv);
    return sqrt(0.5 * (dot(across, across) + dot(up, up)));
}

void main() {
#if defined(PANEL)
    vec2 corner = abs(v_Uv) - v_Shape.xy + v_Shape.z;
    float depth = v_Shape.z - length(max(corner, 0.0)) - min(max(corner.x, corner.y), 0.0);
    float edge = max(PixelStep() * 1.4, v_Softness);
    float inside = smoothstep(-0.5, 0.5, depth / edge);
    float filled = smoothstep(-0.5, 0.5, (depth - v_Shape.w) / edge);
    o_Color = v_Color * filled + v_BorderColor * (inside - filled);
#elif defined(PICTURE)
    // The bias keeps a shrunken icon from going soft between two mipmap levels.
    o_Color = v_Color * texture(u_Texture, v_Uv, -0.5);
#elif defined(GLYPH)
    vec2 fields = texture(u_Texture, v_Uv).rg;
    float depth = mix(fields.r, fields.g, v_Shape.z) - v_Shape.x;
    // An edge wider than the field reaches would tint the whole quad of a tiny glyph.
    float edge = min(PixelStep() * v_Shape.y, 2.0 * v_Shape.x);
    o_Color = v_Color * clamp(0.5 + depth / edge, 0.0, 1.0);
#else
    o_Color = v_Color;
#endif
}

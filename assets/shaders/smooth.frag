// Smooths the stair-steps along the edges of a finished picture. Where the brightness around a pixel varies, the
// pixel is averaged along the edge, which runs across the steepest change. Premultiplied alpha is averaged alike.
uniform sampler2D u_Texture;  // Sampled linearly, so that a look between pixels averages four.
uniform vec2 u_Texel;         // The size of a pixel in texture coordinates.

in vec2 v_Uv;
out vec4 o_Color;

const float c_LeastContrast = 1.0 / 24.0;    // Flat regions are left alone...
const float c_RelativeContrast = 1.0 / 8.0;  // ... and so are faint edges in bright ones.
const float c_LongestReach = 6.0;            // In pixels along the edge.

float Brightness(vec4 color) { return dot(color.rgb, vec3(0.299, 0.587, 0.114)); }

void main() {
    vec4 middle = texture(u_Texture, v_Uv);
    float m = Brightness(middle);
    float nw = Brightness(texture(u_Texture, v_Uv + vec2(-0.5, 0.5) * u_Texel));
    float ne = Brightness(texture(u_Texture, v_Uv + vec2(0.5, 0.5) * u_Texel));
    float sw = Brightness(texture(u_Texture, v_Uv + vec2(-0.5, -0.5) * u_Texel));
    float se = Brightness(texture(u_Texture, v_Uv + vec2(0.5, -0.5) * u_Texel));

    float darkest = min(m, min(min(nw, ne), min(sw, se)));
    float brightest = max(m, max(max(nw, ne), max(sw, se)));
    if (brightest - darkest < max(c_LeastContrast, brightest * c_RelativeContrast)) {
        o_Color = middle;
        return;
    }

    // Across the change in brightness, turned a quarter: along the edge.
    vec2 along = vec2((sw + se) - (nw + ne), (nw + sw) - (ne + se));
    float damping = max((nw + ne + sw + se) * (0.25 / 8.0), 1.0 / 128.0);
    float scale = 1.0 / (min(abs(along.x), abs(along.y)) + damping);
    along = clamp(along * scale, -c_LongestReach, c_LongestReach) * u_Texel;

    vec4 near = 0.5 * (texture(u_Texture, v_Uv - along / 6.0) + texture(u_Texture, v_Uv + along / 6.0));
    vec4 far = 0.5 * near + 0.25 * (texture(u_Texture, v_Uv - along * 0.5) + texture(u_Texture, v_Uv + along * 0.5));
    float farBrightness = Brightness(far);
    o_Color = farBrightness < darkest || farBrightness > brightest ? near : far;
}

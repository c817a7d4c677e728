// Instanced meshes. A variant defines LIT, WATER, OUTLINE or none of them, and may add TEXTURED and BLENDED.
// LIT may also add RIMMED.
uniform mat4 u_ViewProjection;

layout(location = 0) in vec3 a_Position;
layout(location = 1) in vec3 a_Normal;
layout(location = 2) in vec4 a_Color;
layout(location = 3) in vec2 a_Uv;
layout(location = 4) in vec3 a_HullNormal;
layout(location = 5) in mat3x4 a_ToWorld;  // Its columns are the rows of the placement.
layout(location = 8) in vec4 a_Tint;
layout(location = 9) in float a_Gloss;

#ifdef OUTLINE
uniform vec2 u_OutlineWidth;  // In clip space, across and up.
#else
out vec4 v_Color;
#endif

#ifdef TEXTURED
uniform vec2 u_UvOffset;
out vec2 v_Uv;
#endif

#ifdef LIT
uniform vec3 u_ToSun;
uniform vec4 u_Sun;
uniform vec4 u_Sky;
uniform vec4 u_Ground;
out vec4 v_NormalAndGloss;

// The sun wraps a little past the edge of what it reaches, which keeps round shapes soft.
vec3 Light(vec3 normal) {
    float sun = max((dot(normal, u_ToSun) + 0.35) / 1.35, 0.0);
    return mix(u_Ground.rgb, u_Sky.rgb, normal.y * 0.5 + 0.5) + u_Sun.rgb * sun;
}
#endif

#ifdef WATER
uniform vec3 u_FirstWave;  // Frequency along x and z, and phase.
uniform vec3 u_SecondWave;
uniform vec2 u_DepthRange;
uniform float u_RippleSize;
uniform vec4 u_Drift;
out vec3 v_PhasesAndDepth;
out vec4 v_PatternUvs;
#endif

// Stays at right angles to the surface under any scale.
vec3 NormalToWorld(vec3 normal) {
    mat3 rows = mat3(a_ToWorld);
    vec3 scaleSquared = rows[0] * rows[0] + rows[1] * rows[1] + rows[2] * rows[2];
    vec3 turned = (normal / max(scaleSquared, 1e-8)) * rows;
    return turned * inversesqrt(max(dot(turned, turned), 1e-12));
}

void main() {
    vec3 position = vec4(a_Position, 1.0) * a_ToWorld;
#ifdef OUTLINE
    // The sea, at height 0, would hide the line along the waterline. So what lies under it is lifted just above it,
    // unless the whole thing is going down.
    position.y = max(position.y, min(0.04, a_ToWorld[1].w + 0.25));
#endif
    gl_Position = u_ViewProjection * vec4(position, 1.0);

#ifdef OUTLINE
    vec4 normal = u_ViewProjection * vec4(NormalToWorld(a_HullNormal), 0.0);
    vec2 outward = (normal.xy - gl_Position.xy * (normal.w / gl_Position.w)) / u_OutlineWidth;
    gl_Position.xy += outward / max(length(outward), 1e-6) * u_OutlineWidth * gl_Position.w;
#else
    v_Color = a_Color * a_Tint;
#endif

#ifdef TEXTURED
    v_Uv = a_Uv + u_UvOffset;
#endif

#ifdef LIT
    v_NormalAndGloss = vec4(NormalToWorld(a_Normal), a_Gloss);
    v_Color.rgb *= Light(v_NormalAndGloss.xyz);
#endif

#ifdef WATER
    vec3 place = vec3(position.xz, 1.0);
    float depth = (position.z - u_DepthRange.x) / (u_DepthRange.y - u_DepthRange.x);
    v_PhasesAndDepth = vec3(dot(u_FirstWave, place), dot(u_SecondWave, place), depth);
    // The second look at the pattern is larger and turned, so that the two never repeat together.
    vec2 uv = position.xz / u_RippleSize;
    v_PatternUvs = vec4(uv, mat2(0.55, 0.31, -0.31, 0.55) * uv) + u_Drift;
#endif
}

// The variants are those of mesh.vert. Textures and the result have premultiplied alpha.
uniform sampler2D u_Texture;

out vec4 o_Color;

#ifdef OUTLINE
uniform vec4 u_OutlineColor;
#else
in vec4 v_Color;
#endif

#ifdef TEXTURED
in vec2 v_Uv;
#endif

#ifdef LIT
uniform vec3 u_Halfway;  // Between the ways to the sun and to the eye, which is taken to be far off.
uniform vec4 u_Sun;
in vec4 v_NormalAndGloss;

vec3 Highlight() {
    float facing = dot(normalize(v_NormalAndGloss.xyz), u_Halfway);
    float spot = max(facing * 10.0 - 9.0, 0.0);
    return u_Sun.rgb * (2.2 * spot * spot * v_NormalAndGloss.w);
}
#endif

#ifdef RIMMED
uniform vec3 u_ToEye;

// The edge between the rim and the rest is about a pixel soft at any size.
float RimShade() {
    float facing = dot(normalize(v_NormalAndGloss.xyz), u_ToEye);
    return mix(0.42, 1.0, clamp((facing - 0.51) / (fwidth(facing) + 0.02) + 0.5, 0.0, 1.0));
}
#endif

#ifdef WATER
uniform vec4 u_Shallow;
uniform vec4 u_Deep;
uniform vec4 u_Glint;
in vec3 v_PhasesAndDepth;
in vec4 v_PatternUvs;

// The texture is the ripple pattern: a net of light, broad patches, and wavelets.
vec3 Sea() {
    vec2 swell = sin(v_PhasesAndDepth.xy);
    vec3 ripple = texture(u_Texture, v_PatternUvs.xy + swell.yx * 0.009).rgb;
    vec3 breeze = texture(u_Texture, v_PatternUvs.zw).rgb;

    float depth = clamp(v_PhasesAndDepth.z, 0.0, 1.0) - (swell.x + swell.y) * 0.035 - (breeze.g - 0.5) * 0.12;
    float net = ripple.r * ripple.r * (0.03 + 0.16 * breeze.g) * (1.0 - 0.5 * depth);
    float wavelets = ripple.b * smoothstep(0.5, 0.8, breeze.g) * 0.5;
    float sparkles = smoothstep(0.76, 0.92, ripple.r * breeze.r) * 0.35;
    return mix(mix(u_Shallow.rgb, u_Deep.rgb, depth), u_Glint.rgb, (net + wavelets + sparkles) * u_Glint.a);
}
#endif

void main() {
#ifdef OUTLINE
    o_Color = u_OutlineColor;
#else
    o_Color = vec4(v_Color.rgb, 1.0);
#endif

#ifdef TEXTURED
    o_Color *= texture(u_Texture, v_Uv);
#endif
#ifdef RIMMED
    o_Color.rgb *= RimShade();
#endif
#ifdef LIT
    o_Color.rgb += Highlight() * o_Color.a;
#endif
#ifdef WATER
    o_Color.rgb *= Sea();
#endif

#ifdef BLENDED
    o_Color *= v_Color.a;
#else
    o_Color.a = 1.0;
#endif
}

/*
 * Draws what a camera sees as instanced batches, in up to three passes: opaque surfaces, outlines
 * if the camera's object has an enabled `OutlineEffect`, and blended surfaces. `Paint` gathers the
 * list, uploads its instances and sends each batch through `PaintSurface` or `PaintOutline`. These
 * choose a shader variant, fill its uniforms and set the device state, and both end in
 * `DrawBatch`. The variant has to be in use before a uniform is set, because uniforms go to the
 * current program.
 */
#include "platform/gles/ScenePainter.h"

#include <algorithm>

#include "engine/graphics/Camera.h"
#include "engine/graphics/OutlineEffect.h"
#include "engine/graphics/RipplePattern.h"
#include "engine/graphics/Stage.h"
#include "engine/scene/World.h"
#include "platform/gles/TextureStore.h"

namespace {

constexpr Vec2 c_RippleDrift{0.011f, 0.004f};  ///< Repeats of the pattern per second.
// The negative speed still gives an offset from 0 up to 1, because `glm::fract` subtracts the
// floor: after 100 seconds (-1.7, -2.3) becomes (0.3, 0.7).
constexpr Vec2 c_BreezeDrift{-0.017f, -0.023f};

/// How far a repeating texture has slid, wrapped before it loses precision.
Vec2 Scrolled(Vec2 perSecond, double time) { return glm::fract(glm::dvec2(perSecond) * time); }

// Joins the macros in the form that `Shader::Use` takes: a lit material with a texture and alpha
// blending gives "LIT TEXTURED BLENDED". An unlit one may begin with a space, which is skipped
// when the macros are read. Water never gets TEXTURED, since it samples the ripples in place of
// the material's texture.
std::string VariantOf(const Material& material) {
    std::string variant = material.shading == Shading::Lit ? "LIT" : material.shading == Shading::Water ? "WATER" : "";
    if (material.texture && material.shading != Shading::Water) variant += " TEXTURED";
    if (material.blending != Blending::Opaque) variant += " BLENDED";
    if (material.hasDarkRim && material.shading == Shading::Lit) variant += " RIMMED";
    return variant;
}

void SetBlending(Blending blending) {
    SetCapability(GL_BLEND, blending != Blending::Opaque);
    // Blended surfaces are still tested against the depth but don't write it, so they can't hide
    // one another.
    glDepthMask(blending == Blending::Opaque);
    if (blending == Blending::Alpha) glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // The alpha factors keep what the target already has, so a glow brightens the picture without
    // making it more opaque.
    if (blending == Blending::Additive) glBlendFuncSeparate(GL_ONE, GL_ONE, GL_ZERO, GL_ONE);
}

bool IsOpaque(const DrawList::Batch& batch) { return batch.surface.material->blending == Blending::Opaque; }

}  // namespace

ScenePainter::ScenePainter(TextureStore& textures, DrawStats& stats)
    : m_Textures(textures), m_Stats(stats), m_Ripples(MakeRipplePattern()) {}

void ScenePainter::Paint(const Camera& camera, const Mat4& worldToClip, bool isFlipped) {
    const View view{camera, worldToClip, isFlipped};
    m_List.Gather(camera);
    FillBuffer(GL_ARRAY_BUFFER, m_Instances, m_List.Instances(), GL_STREAM_DRAW);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);

    // Each pass is sent off as soon as it is recorded, so that a device that draws on the processor's other cores
    // draws one while the next is being prepared.
    const auto batches = m_List.Batches();
    // The split relies on the list holding its opaque batches before the others. With three opaque
    // batches out of five, `first(3)` is the opaque pass and `subspan(3)` the two blended ones.
    const auto opaqueCount = std::ranges::count_if(batches, IsOpaque);
    for (const DrawList::Batch& batch : batches.first(opaqueCount)) PaintSurface(view, batch);
    glFlush();
    // Outlines come after the opaque surfaces, whose depth hides all but the rims, and before the
    // blended ones, which write no depth that could hide a rim.
    if (const auto outline = camera.Object().Get<OutlineEffect>(); outline && outline->IsEnabled()) {
        for (const DrawList::Batch& batch : batches.first(opaqueCount)) {
            if (batch.surface.material->isOutlined) PaintOutline(view, batch, *outline);
        }
        glFlush();
    }
    for (const DrawList::Batch& batch : batches.subspan(opaqueCount)) PaintSurface(view, batch);
}

void ScenePainter::PaintSurface(const View& view, const DrawList::Batch& batch) {
    const Material& material = *batch.surface.material;
    const World& world = view.camera.GetWorld();
    m_Shader.Use(VariantOf(material));
    if (material.shading == Shading::Lit) SetLighting(view.camera);
    if (material.shading == Shading::Water) {
        SetSea(world);
    } else if (material.texture) {
        m_Textures.Bind(material.texture);
        m_Shader.Set("u_UvOffset", Scrolled(material.uvScroll, world.Now()));
    }
    SetBlending(material.blending);
    SetCapability(GL_CULL_FACE, !material.isTwoSided);
    // An outline pass leaves front faces culled, so the side has to be set again here.
    glCullFace(GL_BACK);
    DrawBatch(view, batch, false);
}

/// The inside of a slightly swollen copy, which shows only around the edges.
void ScenePainter::PaintOutline(const View& view, const DrawList::Batch& batch, const OutlineEffect& outline) {
    m_Shader.Use("OUTLINE");
    m_Shader.Set("u_OutlineColor", outline.m_Color.WithAlpha(1));
    // Clip space is two units high, hence the 2, which makes the width a fraction of the picture's
    // height. Dividing x by the aspect keeps the line equally thick both ways: a width of 0.01 at
    // aspect 2 gives (0.01, 0.02).
    m_Shader.Set("u_OutlineWidth", Vec2(1 / view.camera.Aspect(), 1) * (2 * outline.m_Width));
    SetBlending(Blending::Opaque);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_FRONT);
    DrawBatch(view, batch, true);
}

void ScenePainter::SetLighting(const Camera& camera) {
    const Lighting& lighting = camera.GetWorld().GetStage().CurrentEnvironment().lighting;
    const Vec3 toSun = NormalizedOrZero(-lighting.sunDirection);
    m_Shader.Set("u_ToSun", toSun);
    // One viewing direction serves the whole picture, so this is worked out once here and not per
    // point. When the sun is straight ahead the sum is zero, and the result stays zero where a
    // plain division would give NaN.
    m_Shader.Set("u_Halfway", NormalizedOrZero(toSun - camera.Object().Forward()));
    m_Shader.Set("u_ToEye", -camera.Object().Forward());
    m_Shader.Set("u_Sun", lighting.sun);
    m_Shader.Set("u_Sky", lighting.sky);
    m_Shader.Set("u_Ground", lighting.ground);
}

void ScenePainter::SetSea(const World& world) {
    const Sea& sea = world.GetStage().CurrentEnvironment().sea;
    const auto [first, second] = sea.WavesAt(world.Now());
    m_Textures.Bind(m_Ripples);
    m_Shader.Set("u_FirstWave", Vec3(first.frequency, first.phase));
    m_Shader.Set("u_SecondWave", Vec3(second.frequency, second.phase));
    m_Shader.Set("u_Shallow", sea.shallow);
    m_Shader.Set("u_Deep", sea.deep);
    m_Shader.Set("u_Glint", sea.glint);
    m_Shader.Set("u_DepthRange", Vec2(sea.shallowZ, sea.deepZ));
    m_Shader.Set("u_RippleSize", sea.rippleSize);
    m_Shader.Set("u_Drift", Vec4(Scrolled(c_RippleDrift, world.Now()), Scrolled(c_BreezeDrift, world.Now())));
}

void ScenePainter::DrawBatch(const View& view, const DrawList::Batch& batch, bool isOutline) {
    const DrawList::Surface& surface = batch.surface;
    m_Shader.Set("u_ViewProjection", view.worldToClip);
    // Front faces wind clockwise when nothing is reversed. A mirrored instance or a flipped
    // picture each turns the winding round, and the two together cancel out.
    glFrontFace(view.isFlipped == batch.isMirrored ? GL_CW : GL_CCW);
    DeviceMesh& mesh = m_Meshes.Of(*surface.mesh, **surface.mesh);
    mesh.Bind(surface.blendShapeWeights, isOutline);
    m_Stats.Count(mesh.Draw(surface.subMesh, m_Instances, batch.firstInstance, batch.instanceCount));
}

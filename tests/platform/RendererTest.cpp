/*
 * Draws small scenes into an offscreen window and checks single pixels, draw statistics and saved
 * pictures. The fixture keeps one Renderer for a whole test, while BeginWorld can replace the
 * world and its camera, which is how leftovers between worlds are found. Tests place shapes with
 * Add or AddSquare and read through Picture or At, which run the world before they draw it, so a
 * change to the scene is seen at the next read.
 */
#include "platform/Renderer.h"

#include <gmock/gmock.h>

#include <algorithm>

#include "engine/graphics/Camera.h"
#include "engine/graphics/EnvironmentOverride.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/OutlineEffect.h"
#include "engine/graphics/Primitives.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Rect.h"
#include "platform/Window.h"
#include "support/TestWorld.h"

namespace {

constexpr Color c_Green{0, 1, 0};
constexpr Color c_Blue{0, 0, 1};

MATCHER_P(Shows, color, "") {
    const Pixel expected = Pixel::From(color);
    return std::max({std::abs(arg.r - expected.r), std::abs(arg.g - expected.g), std::abs(arg.b - expected.b)}) <= 2;
}

/// A camera on a blue background, to which a world unit is a pixel and the origin is the middle of the screen.
struct RendererTest : testing::Test {
    static constexpr int c_Half = 32;

    // The renderer is built on the window, so the window is declared first; the world comes after
    // both and is thus destroyed before them.
    Window window{{.isOffscreen = true}};
    Renderer renderer{window};
    std::optional<TestWorld> world;
    Ref<Camera> camera;

    RendererTest() { BeginWorld(); }

    void BeginWorld() {
        world.emplace(WorldSetup{.screenSize = Int2(2 * c_Half)});
        camera = world->Make<Camera>();
        camera->m_IsOrthographic = true;
        camera->m_OrthographicSize = c_Half;
        camera->m_ClearColor = c_Blue;
        camera->Object().SetPosition({0, 0, -100});
    }
    MeshRenderer& Add(MeshPtr mesh, Material material, Vec3 position, float size) {
        SceneObject& object = world->Create("Shape");
        object.SetPosition(position);
        object.SetLocalScale(size);
        return object.Add<MeshRenderer>(mesh, MakeMaterial(material));
    }
    MeshRenderer& AddSquare(Material material, Vec3 position, float size = 16) {
        material.shading = Shading::Unlit;
        return Add(Primitives::Quad(), material, position, size);
    }
    Texture Picture() {
        world->RunFrames();
        renderer.Draw(*world);
        return renderer.Screenshot();
    }
    // World y points up and picture rows count down, so At(16, 16) reads column 48, row 15. Each
    // call draws a new picture; a test that reads many pixels takes one Picture instead.
    Pixel At(int x, int y) { return Picture().At(c_Half + x, c_Half - 1 - y); }
};

TEST_F(RendererTest, NearHidesFarAndBlendedSurfacesMixWithWhatIsBehind) {
    AddSquare({.color = c_Red}, {16, 16, 0});
    // Farther from the camera and wider: it spans x 4 to 28, the red one 8 to 24, so green shows
    // at 26.
    AddSquare({.color = c_Green}, {16, 16, 5}, 24);
    AddSquare({.color = c_Red.WithAlpha(0.5f), .blending = Blending::Alpha}, {-16, 16, 0});
    AddSquare({.color = c_Green.WithAlpha(0.5f), .blending = Blending::Additive}, {16, -16, 0});
    EXPECT_THAT(At(16, 16), Shows(c_Red));
    EXPECT_THAT(At(26, 16), Shows(c_Green));
    EXPECT_THAT(At(-16, 16), Shows(Color{0.5f, 0, 0.5f}));
    EXPECT_THAT(At(16, -16), Shows(Color{0, 0.5f, 1}));

    // The opaque pair share a mesh and a material, and the picture's smoothing is one more triangle.
    const DrawStats stats = renderer.Draw(*world);
    // One call for the opaque pair, one for each blended square and one for the smoothing; four
    // squares of two triangles and one more make 9.
    EXPECT_EQ(stats.drawCalls, 4);
    EXPECT_EQ(stats.triangles, 9);
}

TEST_F(RendererTest, OnlyFrontsShowEvenWhenMirroredAndEdgesAreSmoothed) {
    // Turned round, it shows its back and vanishes. The next one is mirrored by a negative scale,
    // which reverses the order of its corners, and still has to count as a front.
    AddSquare({.color = c_Red}, {-16, 0, 0}).Object().SetRotation(Euler(0, 180, 0));
    AddSquare({.color = c_Red}, {16, 0, 0}).Object().SetLocalScale({-16, 16, 16});
    AddSquare({.color = c_Red}, {0, -20, 0}, 12).Object().SetRotation(Euler(0, 0, 30));
    const Texture picture = Picture();
    const auto at = [&](int x, int y) { return picture.At(c_Half + x, c_Half - 1 - y); };
    EXPECT_THAT(at(-16, 0), Shows(c_Blue));
    EXPECT_THAT(at(16, 0), Shows(c_Red));

    // Along the slanted edges the steps are softened, and neither inside nor outside is touched.
    int softened = 0;
    for (int y = -28; y <= -12; ++y) {
        for (int x = -12; x <= 12; ++x) {
            const Pixel pixel = at(x, y);
            softened += pixel.r > 40 && pixel.r < 215 && pixel.b > 40 && pixel.b < 215;
        }
    }
    EXPECT_GT(softened, 20);
    EXPECT_THAT(at(0, -20), Shows(c_Red));
    EXPECT_THAT(at(-12, -28), Shows(c_Blue));
}

TEST_F(RendererTest, ALaterCameraDrawsOverAnEarlierOneOrReplacesIt) {
    AddSquare({.color = c_Red}, c_Zero);
    Camera& later = world->Make<Camera>([](Camera& made) {
        made.m_Order = 1;
        // An empty mask means that this camera draws no shape, so what it changes comes from
        // clearing alone.
        made.m_CullingMask = {};
        made.m_ClearsColor = false;
        made.m_ClearColor = c_Green;
    });
    EXPECT_THAT(At(0, 0), Shows(c_Red));
    later.m_ClearsColor = true;
    EXPECT_THAT(At(0, 0), Shows(c_Green));
    // The first camera's square would be covered entirely, so it is not drawn at all.
    EXPECT_EQ(renderer.Draw(*world).drawCalls, 1) << "the smoothing of the picture alone";
}

TEST_F(RendererTest, LightComesFromTheEnvironmentThatHolds) {
    Add(Primitives::Sphere(), {.gloss = 0}, c_Zero, 40);
    const Pixel top = At(0, 17);
    EXPECT_GT(top.r, At(0, -17).r + 60);

    auto& dusk = world->Make<EnvironmentOverride>();
    // With no sun and the same red from above and below, the shading is even and the pixel can be
    // foretold.
    dusk.m_Environment.lighting = {.sun = c_Black, .sky = c_Red, .ground = c_Red};
    EXPECT_THAT(At(0, 17), Shows(c_Red));
    dusk.Object().SetActive(false);
    EXPECT_EQ(At(0, 17), top);
}

TEST_F(RendererTest, AFloatingHullIsOutlinedAllRoundWhileTheEffectIsEnabled) {
    camera->Object().SetRotation(Euler(90, 0, 0));
    camera->Object().SetPosition({0, 100, 0});
    AddSquare({.color = c_Blue}, c_Zero, 100).Object().SetRotation(Euler(90, 0, 0));
    Add(Primitives::Cube(), {.color = c_Red, .shading = Shading::Unlit, .isOutlined = true}, c_Zero, 20);
    auto& outline = camera->Object().Add<OutlineEffect>();
    outline.m_Color = c_Green;
    outline.m_Width = 0.05f;
    // The cube ends 10 pixels from the middle; its outline covers 11 and 12 but has ended by 14.
    EXPECT_THAT(At(9, 0), Shows(c_Red));
    EXPECT_THAT(At(11, 0), Shows(c_Green));
    EXPECT_THAT(At(0, -12), Shows(c_Green));
    EXPECT_THAT(At(14, 0), Shows(c_Blue));
    outline.SetEnabled(false);
    EXPECT_THAT(At(11, 0), Shows(c_Blue));
}

TEST_F(RendererTest, EachRendererOfAMeshHasItsOwnBlendShapeWeights) {
    auto mesh = std::make_shared<Mesh>(*Primitives::Quad());
    // The shape moves the quad's four corners up by 4. At weight 50 of 100 that is 2, and scaled
    // by 8 it is 16 pixels, so the first quad leaves y 0 and shows at 16.
    mesh->blendShapes.push_back({std::vector<Vec3>(4, {0, 4, 0})});
    Add(mesh, {.color = c_Red, .shading = Shading::Unlit}, {-16, 0, 0}, 8).SetBlendShapeWeight(0, 50);
    Add(mesh, {.color = c_Red, .shading = Shading::Unlit}, {16, 0, 0}, 8);
    EXPECT_THAT(At(-16, 0), Shows(c_Blue));
    EXPECT_THAT(At(-16, 16), Shows(c_Red));
    EXPECT_THAT(At(16, 0), Shows(c_Red));
}

TEST_F(RendererTest, ATextureIsUprightAndFollowsItsEdits) {
    const auto texture = std::make_shared<Texture>(Int2(1, 2), Pixel::From(c_Green));
    AddSquare({.blending = Blending::Alpha, .texture = texture}, c_Zero, 32);
    EXPECT_THAT(At(0, 12), Shows(c_Green));
    // Index 0 is the upper of the two texels. The texture was already drawn once, so the edit has
    // to reach the copy that the renderer uses.
    texture->Edit()[0] = Pixel::From(c_Red.WithAlpha(0.5f));
    EXPECT_THAT(At(0, 12), Shows(Color{0.5f, 0, 0.5f}));
    EXPECT_THAT(At(0, -12), Shows(c_Green));
}

TEST_F(RendererTest, ALayerDrawnIntoATargetShowsAboveAPanelAtAnyScreenSize) {
    constexpr int c_FrontLayer = 6;
    AddSquare({.color = c_Red}, {8, 16, 0}).Object().SetLayer(c_FrontLayer);
    AddSquare({.color = c_Red}, {8, -16, 0});
    Camera& front = camera->Object().AddChild("Front").Add<Camera>();
    front.m_LensSource = camera;
    front.m_CullingMask = {c_FrontLayer};
    // Where this camera draws nothing its target stays transparent, and the panel below shows.
    front.m_ClearColor = c_Clear;
    front.m_Target = std::make_shared<RenderTarget>();
    SceneObject& canvas = Canvas::AddOverlay(world->Create("Canvas")).Object();
    Rect::AddChild(canvas, "Panel").Stretch().Object().Add<Image>().m_Color = c_Green;
    Rect::AddChild(canvas, "Front").Stretch().Object().Add<RawImage>().m_Target = front.m_Target;
    EXPECT_THAT(At(8, 16), Shows(c_Red));
    EXPECT_THAT(At(8, -16), Shows(c_Green));

    // The middle of the 192 pixels is column 96, and At adds 32, hence 2 * 32 + 8 for x 8. A
    // target kept at the old width and stretched would carry the red past x 20.
    world->SetScreenSize({6 * c_Half, 2 * c_Half});
    EXPECT_THAT(At(2 * c_Half + 8, 16), Shows(c_Red));
    EXPECT_THAT(At(2 * c_Half + 20, 16), Shows(c_Green));
}

TEST_F(RendererTest, TheSeaMovesAndASecondWorldLooksTheSameAndLeavesNothingBehind) {
    const auto seaAfter = [this](float seconds) {
        BeginWorld();
        camera->Object().SetRotation(Euler(90, 0, 0));
        camera->Object().SetPosition({0, 100, 0});
        // A new mesh and a new texture in every world, so that the count below would grow if the
        // renderer kept those of earlier worlds.
        const auto mesh = std::make_shared<Mesh>(*Primitives::Quad());
        Add(mesh, {.shading = Shading::Water}, c_Zero, 100).Object().SetRotation(Euler(90, 0, 0));
        AddSquare({.texture = std::make_shared<Texture>(Int2(4))}, c_Zero);
        world->Run(seconds);
        return Picture();
    };
    const Texture first = seaAfter(1);
    const int resources = renderer.ResourceCount();
    EXPECT_FALSE(std::ranges::equal(seaAfter(2).Pixels(), first.Pixels()));
    EXPECT_TRUE(std::ranges::equal(seaAfter(1).Pixels(), first.Pixels()));
    EXPECT_EQ(renderer.ResourceCount(), resources);

    const TemporaryFolder folder;
    renderer.SavePng(folder.Path() / "sea.png");
    // Holds because the last world drawn was again the one that ran for 1 s.
    EXPECT_TRUE(std::ranges::equal(Texture::LoadPng(folder.Path() / "sea.png")->Pixels(), first.Pixels()));
    EXPECT_THROW(renderer.SavePng(folder.Path() / "missing/sea.png"), std::runtime_error);
    EXPECT_THROW(Texture::LoadPng(folder.Path() / "missing.png"), std::runtime_error);
}

}  // namespace

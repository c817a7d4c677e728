/*
 * Builds the pieces that fly to a counter as a reward, and the second camera that draws them. Each
 * piece is a static template made on first use: a coin with a rim and two faces, or a flat icon
 * turned by a billboard. AddRewardFlights hangs the new camera under the main one, lists a pool
 * for each template with that camera's child as the carrier, and hands coin, camera, target
 * rectangle and screen image to the FloatingMoney3D it returns.
 */
#include "scenes/effects/RewardFlights.h"

#include "core/Layers.h"
#include "core/PoolScript.h"
#include "engine/graphics/Billboard.h"
#include "engine/graphics/MeshBuilder.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/Primitives.h"
#include "engine/ui/Sprite.h"
#include "scenes/effects/EffectView.h"
#include "widgets/rewards/FloatingMoney3D.h"

namespace Effects {
namespace {

// Through the long lens, a unit at this depth is a fifth of the screen's width: a good spread for a burst.
constexpr float c_FlightDepth = 33;
constexpr float c_CoinSize = 0.6f;
constexpr float c_CoinThickness = 0.16f;  ///< In sizes of the coin.
constexpr float c_CoinSpin = 620;
constexpr Color c_CoinEdge = Color::Hex(0xEE9A14);
constexpr float c_PowerUpSize = 1.15f;

MaterialPtr IconMaterial(const std::string& icon) {
    return MakeMaterial({.shading = Shading::Unlit, .blending = Blending::Alpha, .texture = Sprite(icon).GetTexture()});
}

SceneObject& AddFacingModel(SceneObject& piece, float size, float spin = 0) {
    // The size goes on the piece and the billboard on its child, so whoever moves or scales the
    // piece leaves the turning alone.
    piece.SetLocalScale(size);
    SceneObject& model = piece.AddChild("Model");
    model.Add<Billboard>().m_Spin = spin;
    return model;
}

/// Both faces wear the counter's own icon, so the coin that arrives is the coin that is there.
void BuildCoin(SceneObject& piece) {
    // The rim reaches 0.45 of the thickness to either side, 0.072, while the faces stand at half
    // of it, 0.08. That gap keeps the faces clear of the cylinder's ends.
    static const MeshPtr s_Edge =
        MeshBuilder()
            .Cylinder(-c_Forward * (c_CoinThickness * 0.45f), c_Forward * (c_CoinThickness * 0.45f), 0.46f, 0.46f, 20)
            .Build();
    static const MaterialPtr s_EdgeMaterial = MakeMaterial({.color = c_CoinEdge, .shading = Shading::Unlit});
    static const MaterialPtr s_FaceMaterial = IconMaterial("coin");

    SceneObject& coin = AddFacingModel(piece, c_CoinSize, c_CoinSpin);
    coin.Add<MeshRenderer>(s_Edge, s_EdgeMaterial);
    for (const float turn : {0.f, 180.f}) {
        SceneObject& face = coin.AddChild("Face");
        face.SetLocalRotation(Euler(0, turn, 0));
        // Turning the offset together with the face puts one at z = -0.08 and the other at 0.08,
        // each looking outwards.
        face.SetLocalPosition(face.LocalRotation() * Vec3(0, 0, -c_CoinThickness / 2));
        face.Add<MeshRenderer>(Primitives::Quad(), s_FaceMaterial);
    }
}

Template FlyingIcon(std::string name, std::string icon) {
    // The template outlives this call, so its builder keeps its own copy of the icon's name.
    return Template(std::move(name), [icon = std::move(icon)](SceneObject& piece) {
        AddFacingModel(piece, c_PowerUpSize).Add<MeshRenderer>(Primitives::Quad(), IconMaterial(icon));
    });
}

}  // namespace

const Template& FlyingCoin() {
    static const Template s_Template("FlyingCoin", BuildCoin);
    return s_Template;
}

const Template& FlyingHelicopter() {
    static const Template s_Template = FlyingIcon("FlyingHelicopter", "helicopter");
    return s_Template;
}

const Template& FlyingMagnet() {
    static const Template s_Template = FlyingIcon("FlyingMagnet", "magnet");
    return s_Template;
}

FloatingMoney3D& AddRewardFlights(SceneObject& root, Camera& mainCamera, PoolScript& pools, SceneObject& coinTarget) {
    Camera& frontCamera = AddLayerCamera(mainCamera.Object(), Layers::c_FrontPlane);
    frontCamera.m_LensSource = mainCamera;
    frontCamera.Object().SetSiblingIndex(0);

    // The pieces ride with the camera, which may leave for the next level while they fly.
    SceneObject& carrier = frontCamera.Object().AddChild("FlyingRewards");
    pools.SpawnDetailsList.push_back({FlyingCoin(), 10, carrier});
    pools.SpawnDetailsList.push_back({FlyingHelicopter(), 1, carrier});
    pools.SpawnDetailsList.push_back({FlyingMagnet(), 1, carrier});

    SceneObject& object = root.AddChild("RewardFlights");
    auto& flights = object.Add<FloatingMoney3D>();
    flights.moneyTemplate = FlyingCoin();
    flights.cashTargetUi = Rect::Of(coinTarget);
    flights.Z = c_FlightDepth;
    flights.frontPanelCamera = frontCamera;
    flights.m_FrontPlaneImage = AddScreenImage(object, c_FrontPlaneOrder);
    // Must name the layer that the front camera was made for above, or the flights' screen effects
    // and that camera would part ways.
    flights.m_ScreenEffectLayer = {Layers::c_FrontPlane};
    return flights;
}

}  // namespace Effects

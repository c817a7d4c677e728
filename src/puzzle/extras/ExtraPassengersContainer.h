#pragma once

#include "puzzle/quay/Container.h"

struct ColorSettingSO;

/// The boat of extra passengers. It holds more than it seats, and is never ready for boarding.
class ExtraPassengersContainer : public Container {
public:
    float m_SpawnDuration = 1;
    int m_PassengersPerColor = 15;
    Ref<Transform> m_InsidePassengerLocation;
    const ColorSettingSO* m_ColorSetting = nullptr;
    AnimationCurve m_SpawnCurve;

    /// It fills itself, and never comes onto the board.
    void OnStart() override {}

    /// Empties the boat and brings it to rest.
    void Initialize(bool isActive);
    void ResetItems() override;
    /// Takes on passengers of every colour of the level, and after the delay glides from `spawn` to its parent's
    /// origin.
    void CreateAndCallExtraPassengersBoat(const ColorMap& levelColors, float delay, Vec3 spawn);
    void FloatAnimation();

    /// As evenly as can be, the larger shares first.
    static std::vector<int> DivideIntoParts(int number, int parts);
};

#pragma once

#include <vector>

#include "puzzle/board/GridObject.h"

struct SpawnData {
    int Gap = 0;  ///< Free cells before this boat.
    ::Template Template;
};

/// Lines boats up behind itself and sends them all across the board.
class ItemSpawner : public GridObject {
public:
    static inline StaticEvent<> OnStartSpawn;
    static inline WorldLocal<float> s_T;

    Int2 m_TargetIndex{0, 0};
    std::vector<SpawnData> m_SpawnItems;
    int m_MoveDistance = 0;
    float m_T = 0;

    void OnEnabled() override { OnStartSpawn.Subscribe(this, &ItemSpawner::StartSpawn); }
    void OnDisabled() override { OnStartSpawn.Unsubscribe(this); }

    void StartSpawn();
};

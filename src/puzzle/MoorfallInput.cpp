/*
 * Turns a tapped object into a boat event. OnTap finds the item through GetGridItem, asks the
 * gate, and only then vibrates and raises OnInput.
 */
#include "puzzle/MoorfallInput.h"

#include "core/HapticManager.h"
#include "puzzle/board/GridItem.h"
#include "puzzle/quay/Container.h"

using namespace Kestrune::Core;

// The item is filled in even when it takes no taps, so callers must go by the result.
bool MoorfallInput::GetGridItem(Ref<SceneObject> hit, Ref<GridItem>& gridItem) {
    gridItem = hit ? hit->Get<GridItem>() : nullptr;
    return gridItem && gridItem->m_IsInteractable;
}

bool MoorfallInput::GetContainer(Ref<SceneObject> hit, Ref<Container>& container) {
    container = hit ? hit->Get<Container>() : nullptr;
    return static_cast<bool>(container);
}

void MoorfallInput::OnTap(Ref<SceneObject> hit) {
    Ref<GridItem> boat;
    if (!GetGridItem(hit, boat)) {
        OnInputNull.Raise();
        return;
    }
    // An empty std::function throws when called, hence the test first.
    if (const auto& gate = *OnTryClickOnBus; gate && !gate(boat->Object())) return;
    HapticManager::SetVibration(Haptics::LightImpact);
    OnInput.Raise(*boat);
}

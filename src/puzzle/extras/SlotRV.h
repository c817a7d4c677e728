#pragma once

#include "engine/scene/Component.h"

class Slot;
namespace Kestrune::UI {
class UIButton;
}

/// Keeps a slot locked until a video or a revive opens it. It sits on the slot's object.
class SlotRV : public Component {
public:
    static inline StaticEvent<SlotRV&> OnRequestUnlockHoleRV;

    Ref<Kestrune::UI::UIButton> m_UnlockButton;
    Ref<SceneObject> m_RVPanel;  ///< Hidden once the slot is open.
    Ref<Slot> m_Slot;
    bool m_IsLocked = false;

    void OnStart() override;

    void ActivateSlot(bool isActive);
    void RequestUnlockHoleRV() { OnRequestUnlockHoleRV.Raise(*this); }
    void OnSlotUnlockedByRV();
};

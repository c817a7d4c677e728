/*
 * Locks the slot at the start and opens it when told to; a press of the button only raises the
 * request.
 */
#include "puzzle/extras/SlotRV.h"

#include "puzzle/quay/Slot.h"
#include "widgets/family/UIButton.h"

void SlotRV::OnStart() {
    m_UnlockButton->AddListener(Bind([this] { RequestUnlockHoleRV(); }));
    ActivateSlot(false);
}

void SlotRV::ActivateSlot(bool isActive) {
    m_IsLocked = !isActive;
    m_Slot->SetUnlockStatus(m_IsLocked);
}

void SlotRV::OnSlotUnlockedByRV() {
    ActivateSlot(true);
    m_RVPanel->SetActive(false);
}

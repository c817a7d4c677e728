/*
 * Checks the keyboard each frame and sends a fixed text to the toast queue on a key press.
 */
#include "widgets/toasts/InGameMessageTest.h"

#include "engine/input/Input.h"
#include "engine/scene/World.h"
#include "widgets/toasts/InGameMessageManager.h"

void InGameMessageTest::OnFrame() {
    if (GetWorld().GetInput().WasKeyPressed('M'))
        InGameMessageManager::ShowMessage("Test Message Test Message \n Test Message");
}

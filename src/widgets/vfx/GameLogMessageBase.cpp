/*
 * Prepares a bubble for reuse: each Initialize overwrites the text, size and alpha that the last
 * showing left behind.
 */
#include "widgets/vfx/GameLogMessageBase.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "widgets/text/MessageSize.h"

namespace Kestrune::InGameVFX {

void GameLogMessageBase::OnCreated() { InitialPosition = m_gameLogGroup->Object().Position(); }

CanvasGroup& GameLogMessageBase::GameLogGroup() const { return *m_gameLogGroup; }

void GameLogMessageBase::Initialize(std::string text) {
    m_gameLogGroup->m_Alpha = 0;
    m_gameLogText->SetText(std::move(text));
    // Measured after SetText, because the size depends on the new text.
    m_gameLogRect->SetSize(MessageSize(*m_gameLogText));
    m_gameLogGroup->Object().SetActive(true);
}

}  // namespace Kestrune::InGameVFX

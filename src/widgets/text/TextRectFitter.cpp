/*
 * Derives a width from the number of characters and the measured width of one "0". Enabling takes
 * that measure and sets the first width; afterwards the shared text event triggers a new width
 * when the length changes. During an interface rebuild the change is put off until the rebuild is
 * over.
 */
#include "widgets/text/TextRectFitter.h"

#include "engine/scene/World.h"
#include "engine/ui/Interface.h"

void TextRectFitter::Resize() {
    if (GetWorld().GetInterface().IsRebuilding()) {
        StartSequence(ResizeAfterGraphicsRebuild());
    } else {
        ApplyWidth();
    }
}

void TextRectFitter::OnCreated() {
    if (!m_Text) m_Text = Object().Get<Label>();
    m_RectTr = Rect::Of(Object());
}

void TextRectFitter::OnEnabled() {
    m_Text->m_Wraps = false;
    m_Text->m_Overflow = Label::Overflow::Overflow;
    std::string text = m_Text->Text();
    m_TextLength = Utf16Length(text);
    // The label briefly shows "0" to be measured. The subscription comes last, so this swap does
    // not reach the handler.
    m_Text->SetText("0");
    m_Text->ForceRebuild();
    m_CharWidth = m_Text->RenderedSize().x + 0.001f;
    m_Text->SetText(std::move(text));
    Resize();
    m_Text->ForceRebuild();
    Label::OnTextChanged.Subscribe(this, &TextRectFitter::ON_TEXT_CHANGED);
}

void TextRectFitter::OnDisabled() { Label::OnTextChanged.Unsubscribe(this); }

void TextRectFitter::ON_TEXT_CHANGED(Label& label) {
    // The event reports every label's changes, not just this one's.
    if (&label != m_Text.Get()) return;
    const int length = Utf16Length(label.Text());
    // "999" to "1000" resizes; "1000" to "2000" does not.
    if (std::exchange(m_TextLength, length) != length) Resize();
}

TimedSequence TextRectFitter::ResizeAfterGraphicsRebuild() {
    auto rebuildIsOver = Until([this] { return !GetWorld().GetInterface().IsRebuilding(); });
    co_await rebuildIsOver;
    ApplyWidth();
}

void TextRectFitter::ApplyWidth() {
    m_RectTr->SetWidth(std::max(m_MinSize, m_CharWidth * static_cast<float>(m_TextLength) + m_Padding));
}

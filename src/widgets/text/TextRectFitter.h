#pragma once

#include "engine/ui/Label.h"

/// Makes its rectangle as wide as a label's text, counting every character as a "0", so that the width holds still
/// while a number changes.
class TextRectFitter : public Component {
public:
    Ref<Label> m_Text;  ///< The label on this object unless it is set.
    float m_Padding = 0;
    float m_MinSize = 0;

    void Resize();

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void ON_TEXT_CHANGED(Label& label);
    TimedSequence ResizeAfterGraphicsRebuild();
    void ApplyWidth();

    Ref<Rect> m_RectTr;
    float m_CharWidth = 0;
    int m_TextLength = 0;
};

/*
 * Wraps a label's straight layout around a circle just before it is drawn. While enabled, it
 * listens to the label's draw event, and each rebuild passes through the handler, which moves the
 * corners of every visible character. The subscription comes before the first rebuild, so that
 * this one is bent too.
 */
#include "widgets/text/CircularTextLabel.h"

#include <cmath>

// A radius set before the creation step has no label to bend yet; the first enable bends with it.
void CircularTextLabel::SetRadius(float radius) {
    m_radius = radius;
    if (m_TextComponent) OnCurvePropertyChanged();
}

void CircularTextLabel::OnCreated() { m_TextComponent = Object().Get<Label>(); }

void CircularTextLabel::OnEnabled() {
    m_TextComponent->OnBeforeDraw.Subscribe(this, &CircularTextLabel::UpdateTextCurve);
    OnCurvePropertyChanged();
}

void CircularTextLabel::OnDisabled() {
    if (m_TextComponent) m_TextComponent->OnBeforeDraw.Unsubscribe(this);
}

/// The rebuild lays the text out straight and hands it to `UpdateTextCurve`.
void CircularTextLabel::OnCurvePropertyChanged() { m_TextComponent->ForceRebuild(); }

void CircularTextLabel::UpdateTextCurve(TextLayout& layout) const {
    for (int i = 0; i < std::ssize(layout.characters); ++i) {
        TextLayout::Character& character = layout.characters[i];
        if (!character.isVisible) continue;
        const Vec3 midBaseline{(character.corners[0].x + character.corners[2].x) / 2, character.baseline, 0};
        const Mat4 placement = ComputeTransformationMatrix(midBaseline, layout, i);
        // Corners are taken relative to the middle of the character's baseline, so that the
        // character turns about that point.
        for (Vec3& corner : character.corners) corner = placement * Vec4(corner - midBaseline, 1);
    }
}

Mat4 CircularTextLabel::ComputeTransformationMatrix(Vec3 charMidBaselinePos, const TextLayout& layout,
                                                    int charIdx) const {
    // Each line gets a circle of its own: a baseline of -40 turns a radius of 2000 into 1960.
    const float radius = m_radius + layout.lines[layout.characters[charIdx].line].baseline;
    // The distance along the straight line becomes arc length: x = 200 on a radius of 2000 gives
    // 0.1 radians. A zero radius would divide by zero.
    const float radiansFromTop = radius == 0 ? 0 : charMidBaselinePos.x / radius;
    const Vec4 outwards{std::sin(radiansFromTop), std::cos(radiansFromTop), 0, 0};
    const Vec4 clockwise{outwards.y, -outwards.x, 0, 0};
    return {clockwise, outwards, Vec4(c_Forward, 0), Vec4(Vec3(outwards) * radius, 1)};
}

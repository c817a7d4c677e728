#pragma once

#include "engine/ui/Label.h"

/// Bends the text of its object's label along the top of a circle around the label's origin.
class CircularTextLabel : public Component {
public:
    float m_radius = 2000;
    float setRadius = 2000;

    float Radius() const { return m_radius; }
    void SetRadius(float radius);

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void OnCurvePropertyChanged();
    void UpdateTextCurve(TextLayout& layout) const;
    Mat4 ComputeTransformationMatrix(Vec3 charMidBaselinePos, const TextLayout& layout, int charIdx) const;

    Ref<Label> m_TextComponent;
};

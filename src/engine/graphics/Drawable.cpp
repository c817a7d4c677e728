/*
 * Keeps the stage's list of running drawables. Each remembers its index, so removal takes constant
 * time: the last entry moves into the gap, and the list's order isn't kept.
 */
#include "engine/graphics/Drawable.h"

#include "engine/graphics/Stage.h"
#include "engine/scene/World.h"

void Drawable::OnEnabled() {
    auto& drawables = GetWorld().GetStage().m_Drawables;
    m_IndexOnStage = drawables.size();
    drawables.push_back(this);
}

void Drawable::OnDisabled() {
    auto& drawables = GetWorld().GetStage().m_Drawables;
    // The moved entry must learn its new index, or its own removal would take out another. This
    // also works when the last entry is this one.
    drawables.back()->m_IndexOnStage = m_IndexOnStage;
    drawables[m_IndexOnStage] = drawables.back();
    drawables.pop_back();
}

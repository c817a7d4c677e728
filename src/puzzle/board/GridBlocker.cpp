/*
 * Builds a barrier from a row of sections and counts the darts that hit it. Each hit breaks its
 * section, and the one that brings the count up to the number of sections also removes the
 * barrier.
 */
#include "puzzle/board/GridBlocker.h"

#include "engine/scene/World.h"
#include "puzzle/board/GridBlockerSection.h"

void GridBlocker::Initialize() {
    m_GridBlockerSections.clear();
    // Searches the tree rather than the list, so sections that were never listed go too.
    for (const auto& old : m_SectionsParent->Object().GetAllInTree<GridBlockerSection>()) old->Object().Destroy();

    for (int i = 0; i < m_Size.x; ++i) {
        auto& section = GetWorld().Instantiate<GridBlockerSection>(m_GridBlockerSectionTemplate, m_SectionsParent);
        section.m_Color = m_Color;
        section.SetupMaterial();
        section.Object().SetLocalRotation(c_NoRotation);
        // Centres the row on its parent: three sections stand at -1, 0 and 1, two at -0.5 and 0.5.
        section.Object().SetLocalPosition({i - (m_Size.x - 1) / 2.f, 0, 0});
        m_GridBlockerSections.push_back(section);
    }
}

void GridBlocker::DartHitSection(GridBlockerSection& section) {
    if (m_IsRemoved) return;
    if (++m_DartHitSectionAmount < std::ssize(m_GridBlockerSections)) {
        section.DartHit();
    } else {
        section.DartHit([this] { RemoveGridBlocker(); });
    }
}

void GridBlocker::RemoveGridBlocker() {
    // Set before the event, so listeners already see the barrier as removed.
    m_IsRemoved = true;
    GridObjectRemoved();
    Object().Destroy();
}

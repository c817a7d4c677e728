#pragma once

#include <vector>

#include "puzzle/board/GridBlockerBase.h"
#include "puzzle/colors/ItemColor.h"

class GridBlockerSection;

/// A barrier: a row of sections along its local x, which goes when as many darts have hit it as it has sections.
class GridBlocker : public GridBlockerBase {
public:
    int m_DartHitSectionAmount = 0;
    std::vector<Ref<GridBlockerSection>> m_GridBlockerSections;  ///< From the left.
    ItemColor m_Color = ItemColor::NA;
    Template m_GridBlockerSectionTemplate;
    Ref<Transform> m_ModelTransform;
    Ref<Transform> m_SectionsParent;
    int m_BlockerSize = 1;

    void SetSize(int sections) { m_BlockerSize = m_Size.x = sections; }
    int GetBlockerSize() const { return m_BlockerSize; }
    const std::vector<Ref<GridBlockerSection>>& GetTargetBlockerSections() const { return m_GridBlockerSections; }

    /// Builds the sections afresh.
    void Initialize();
    void DartHitSection(GridBlockerSection& section);
    void RemoveGridBlocker();
    bool IsRemoved() const { return m_IsRemoved; }

private:
    bool m_IsRemoved = false;
};

/*
 * Keeps the interface's list of enabled layouts in order: a new one goes in just before the first
 * that lies above it.
 */
#include "engine/ui/Layout.h"

#include "engine/scene/World.h"
#include "engine/ui/Interface.h"
#include "engine/ui/Rect.h"

void Layout::OnEnabled() {
    Rect::Of(Object());
    auto& layouts = GetWorld().GetInterface().m_Layouts;
    const auto outer =
        std::ranges::find_if(layouts, [this](Ref<Layout> other) { return Object().IsUnder(other->Object()); });
    layouts.emplace(outer, this);
}

void Layout::OnDisabled() { std::erase(GetWorld().GetInterface().m_Layouts, Ref(this)); }

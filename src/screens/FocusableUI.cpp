/*
 * Announces focus through static events, so subscribers need no reference to the element.
 */
#include "screens/FocusableUI.h"

#include "engine/scene/SceneObject.h"

void FocusableUI::FocusPanel() { OnFocusActive.Raise(*this, Object().Parent(), Object().SiblingIndex()); }

void FocusableUI::EndFocusPanel() { OnFocusDisabled.Raise(*this); }

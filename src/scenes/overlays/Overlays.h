#pragma once

class InGameMessageManager;
class SceneObject;
class TutorialManager;
class TutorialPanel;

/// The tutorial's hand, circle and message, above the game and below its popups.
TutorialManager& AddTutorialOverlay(SceneObject& parent);
/// A hand that shows a drag until a finger is down.
TutorialPanel& AddTutorialPanel(SceneObject& parent);
/// Toasts, above every popup, with the debug key M.
InGameMessageManager& AddToasts(SceneObject& parent);

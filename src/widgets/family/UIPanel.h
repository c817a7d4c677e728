#pragma once

#include "widgets/family/TransparentBackgroundController.h"
#include "widgets/family/UIBase.h"

class Canvas;

namespace Kestrune::UI {

class UIButton;

/// An element with a dimmer that fades with it, and a canvas that it can raise while it is open. While it closes, no
/// button in it can be clicked, so a popup's choice is taken once.
///
/// A class that overrides `OpenPanel` keeps the sorting form in sight with `using UIPanel::OpenPanel;`.
class UIPanel : public UIBase {
public:
    static constexpr int c_KeepSorting = -1;

    int m_DefaultSortingOrder = 0;  ///< The canvas's order as the scene set it; filled in at creation.
    Ref<TransparentBackgroundController> m_TransparentBackgroundController;  ///< Optional.
    Ref<Canvas> m_ParentCanvas;                                              ///< Optional.

    void OnCreated() override;

    void OpenPanel(bool isImmediate = false, Action onOpened = {}, float delay = 0) override;
    void ClosePanel(bool isImmediate = false, Action onClosed = {}) override;
    /// Opens, then holds the canvas at `overrideSorting` until the close has ended, unless that is `c_KeepSorting`.
    virtual void OpenPanel(bool isImmediate, int overrideSorting, Action onOpened, float delay);

    /// The panel's own switch, whatever its parents' are.
    bool IsActive() const;
    Ref<TransparentBackgroundController> GetTransparentBackgroundController() const {
        return m_TransparentBackgroundController;
    }

protected:
    /// Over the panel's duration. Does nothing without a dimmer.
    void SetDimmed(bool isDimmed, bool isInstant = false);
    /// The open and close of a panel that holds a button, which is interactable while the panel is open. Each repeats
    /// the dimmer's fade after the panel's own, also after an immediate close.
    void OpenWithButton(UIButton& button, bool isImmediate, Action onOpened, float delay);
    void CloseWithButton(UIButton& button, bool isImmediate, Action onClosed);

private:
    void RecordSortingOrder();
    void SetButtonsLocked(bool isLocked);

    bool m_HasRecordedSortingOrder = false;
};

}  // namespace Kestrune::UI

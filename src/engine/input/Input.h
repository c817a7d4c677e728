#pragma once

#include <span>
#include <vector>

#include "engine/base/Math.h"

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

/// A finger on the screen. The mouse is a finger while its button is down.
struct Touch {
    int finger = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position{0, 0};  ///< In pixels from the bottom left.
};

/// What the player did since the last frame. The platform posts as things happen, and the game polls.
class Input {
public:
    /// Oldest first. A touch is seen in its `Began` phase for one frame even if it ended before that frame came.
    std::span<const Touch> Touches() const { return m_Touches; }
    /// Where the oldest finger is, or where the last one was.
    Vec2 PointerPosition() const { return m_PointerPosition; }
    bool IsPointerDown() const;
    /// True in the one frame after the key went down. Letters are upper case.
    bool WasKeyPressed(char key) const;

    /// While off, a finger that comes down beside another is ignored.
    void SetMultiTouch(bool isOn) { m_IsMultiTouch = isOn; }

    void PostTouch(Touch touch) { m_PostedTouches.push_back(touch); }
    void PostKey(char key);
    /// Drops what was posted and cancels every finger that is down.
    void CancelTouches();

    void BeginFrame();

private:
    bool TryApply(const Touch& posted);

    std::vector<Touch> m_Touches;
    std::vector<Touch> m_PostedTouches;
    std::vector<char> m_Keys;
    std::vector<char> m_PostedKeys;
    Vec2 m_PointerPosition{0, 0};
    bool m_IsMultiTouch = true;
};

/*
 * Queues what is posted and takes it over in `BeginFrame`, so that the game polls the same state
 * for a whole frame. The first touch change that has to wait holds back all those behind it, which
 * keeps their order.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <cctype>

namespace {

bool IsOver(const Touch& touch) { return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Cancelled; }

}  // namespace

bool Input::IsPointerDown() const { return !m_Touches.empty() && !IsOver(m_Touches.front()); }

bool Input::WasKeyPressed(char key) const { return std::ranges::count(m_Keys, key) > 0; }

// The mask keeps the argument between 0 and 255 for `toupper`, where a plain `char` may be
// negative.
void Input::PostKey(char key) { m_PostedKeys.push_back(static_cast<char>(std::toupper(key & 0xFF))); }

void Input::CancelTouches() {
    m_PostedKeys.clear();
    m_PostedTouches.clear();
    for (const Touch& touch : m_Touches) PostTouch({touch.finger, TouchPhase::Cancelled, touch.position});
}

void Input::BeginFrame() {
    m_Keys.swap(m_PostedKeys);
    m_PostedKeys.clear();

    // Finished touches have been seen for a frame by now. The rest become stationary, which also
    // lets `TryApply` change them again.
    std::erase_if(m_Touches, IsOver);
    for (Touch& touch : m_Touches) touch.phase = TouchPhase::Stationary;
    auto posted = m_PostedTouches.begin();
    while (posted != m_PostedTouches.end() && TryApply(*posted)) ++posted;
    m_PostedTouches.erase(m_PostedTouches.begin(), posted);

    if (!m_Touches.empty()) m_PointerPosition = m_Touches.front().position;
}

/// False when the change would hide a phase that no frame has seen yet, and so must wait for the next.
bool Input::TryApply(const Touch& posted) {
    const auto touch = std::ranges::find(m_Touches, posted.finger, &Touch::finger);
    if (touch == m_Touches.end()) {
        // Counts as handled, or a change for an unknown finger would block the queue for good.
        if (posted.phase != TouchPhase::Began) return true;
        if (m_IsMultiTouch || m_Touches.empty()) {
            m_Touches.push_back(posted);
            return true;
        }
        // Dropped while the first finger is down, but kept for the next frame if that one has just
        // lifted.
        return !IsOver(m_Touches.front());
    }
    // A tap between two frames shows as `Began` in one and `Ended` in the next.
    if (touch->phase == TouchPhase::Began || IsOver(*touch)) return false;
    *touch = posted;
    return true;
}

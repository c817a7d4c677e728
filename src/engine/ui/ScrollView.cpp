/*
 * Holds the scroll position as a share of the travel. Drags and glides change only that share, and
 * the content moves at the next Arrange.
 */
#include "engine/ui/ScrollView.h"

#include <cmath>

namespace {

constexpr float c_RestSpeed = 10;      ///< Units a second, below which a glide ends.
constexpr float c_SpeedResponse = 20;  ///< How quickly the speed of a glide follows the finger's.

}  // namespace

void ScrollView::SetVerticalPosition(float position) {
    m_Position = Clamp01(position);
    m_Speed = 0;
    Arrange();
}

void ScrollView::Arrange() {
    if (!m_Content) return;
    // At 1 the two tops meet. Content 500 high in a window of 200 has its top 300 above the
    // window's at 0.
    const float top = Rect::Of(Object()).LocalBounds().max.y + Travel() * (1 - m_Position);
    const Vec3 position = m_Content->Object().LocalPosition();
    m_Content->Object().SetLocalPosition({position.x, top - m_Content->LocalBounds().max.y, position.z});
}

void ScrollView::OnFrame() {
    if (m_IsHeld || m_Speed == 0) return;
    MoveContent(m_Speed * FrameTime());
    m_Speed *= std::exp(-m_Friction * FrameTime());
    if (std::abs(m_Speed) < c_RestSpeed) m_Speed = 0;
}

void ScrollView::OnDisabled() {
    Layout::OnDisabled();
    m_Speed = 0;
}

void ScrollView::Grab() {
    m_IsHeld = true;
    m_Speed = 0;
}

void ScrollView::Drag(float pixels) {
    const float scale = Object().Scale().y;
    if (scale <= 0 || FrameTime() <= 0) return;
    const float distance = pixels / scale;
    MoveContent(distance);
    // In a frame of 0.01 seconds the speed goes a fifth of the way to the finger's, which evens
    // out jerky steps.
    m_Speed = Lerp(m_Speed, distance / FrameTime(), Clamp01(c_SpeedResponse * FrameTime()));
}

void ScrollView::MoveContent(float distance) {
    // Content that moves up lowers the position: 30 of a travel of 300 takes off 0.1.
    if (const float travel = Travel(); travel > 0) m_Position = Clamp01(m_Position - distance / travel);
}

float ScrollView::Travel() const {
    return m_Content ? std::max(m_Content->Size().y - Rect::Of(Object()).Size().y, 0.f) : 0;
}

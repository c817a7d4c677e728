#pragma once

#include <initializer_list>
#include <memory>
#include <vector>

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, OutCubic, InSine, OutSine, InOutSine, InBack, OutBack };

/// A value over time: a named ease, or a smooth line through keys. Copies are cheap. The default is the straight line
/// from (0, 0) to (1, 1).
class AnimationCurve {
public:
    struct Key {
        float time = 0;
        float value = 0;
        float slope = 0;
    };

    AnimationCurve(Ease ease = Ease::Linear) : m_Ease(ease) {}
    /// Keys in rising order of time, at least one: `AnimationCurve{{0, 0}, {0.5f, 1}, {1, 0}}` is a hump.
    AnimationCurve(std::initializer_list<Key> keys) : m_Keys(std::make_shared<std::vector<Key>>(keys)) {}

    /// Before its beginning and after its end a curve holds its first and last value.
    float Evaluate(float time) const;

private:
    Ease m_Ease = Ease::Linear;
    std::shared_ptr<const std::vector<Key>> m_Keys;
};

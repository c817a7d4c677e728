#include "widgets/text/NumberCounter.h"

#include <cmath>

#include "engine/ui/Label.h"

namespace {

/// For so many thousandfolds: "", "k", "m", "b", "t", then "aa" to "az", "ba" to "bz".
std::string Suffix(int index) {
    constexpr std::array named{"", "k", "m", "b", "t"};
    const int beyond = index - static_cast<int>(named.size());
    if (beyond < 0) return named[index];
    return {static_cast<char>('a' + beyond / 26), static_cast<char>('a' + beyond % 26)};
}

}  // namespace

std::string NumberCounter::ScoreShow(int score) {
    if (score < 1000) return std::to_string(score);
    auto value = static_cast<float>(score);
    int index = 0;
    for (; value >= 1000; ++index) value = std::floor(value / 100) / 10;
    const bool showsDecimal = value < 10 && value != std::floor(value);
    return (showsDecimal ? fmt::format("{:.1f}", value) : std::to_string(std::lround(value))) + Suffix(index);
}

void NumberCounter::SetValue(int value) {
    if (Object().IsActiveInScene()) {
        UpdateText(value, 0);
    } else {
        SetValueInstantly(value);
    }
    _value = value;
}

void NumberCounter::SetValue(int value, float delay) {
    if (Object().IsActiveInScene() && _value < value) {
        UpdateText(value, delay);
    } else {
        SetValueInstantly(value);
    }
    _value = value;
}

void NumberCounter::SetValueInstantly(int value) {
    CountingSequence.Stop();
    m_CountEnd.reset();
    Show(value);
}

void NumberCounter::UpdateText(int newValue, float delay) {
    CountingSequence.Stop();
    m_CountEnd = newValue;
    CountingSequence = StartSequence(CountText(newValue, delay));
}

void NumberCounter::OnCreated() {
    if (!Text) Text = Object().Get<Label>();
}

void NumberCounter::OnDisabled() {
    // Hiding ends the count, which must not leave a number from its middle for when the counter is shown again.
    if (m_CountEnd && Text) SetValueInstantly(*m_CountEnd);
}

TimedSequence NumberCounter::CountText(int newValue, float delay) {
    std::int64_t shown = _value;
    const double stepCount = std::max(Duration * static_cast<float>(CountFPS), 1.f);
    const auto step = static_cast<std::int64_t>(std::ceil(static_cast<double>(newValue - shown) / stepCount));
    if (newValue >= shown) co_await Seconds(delay);
    for (shown += step; step > 0 && shown < newValue; shown += step) {
        Show(static_cast<int>(shown));
        co_await Seconds(1 / static_cast<float>(CountFPS));
    }
    m_CountEnd.reset();
    Show(newValue);
}

void NumberCounter::Show(int value) {
    // A counter that has never been shown has had no creation step.
    if (!Text) Text = Object().Get<Label>();
    Text->SetText(ScoreShow(value));
}

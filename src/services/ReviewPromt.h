#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "engine/services/StoreReview.h"

/// Asks the store for its review flow, at most once in a run.
class ReviewPromt : public Component {
public:
    /// The first prompt. A later one removes itself.
    static inline Ref<ReviewPromt> Instance;

    float m_MinShowTime = 20;  ///< Seconds of game time before which it doesn't ask.
    bool m_ShownInSession = false;

    void OnCreated() override;

    void ShowReview();
    /// Asks now, whatever the time and however often it has asked.
    void TryGetReview();

private:
    static TimedSequence AndroidReview();

    static inline SequenceHandle _currentReview;
    static inline Ref<StoreReview> _reviewManager;
    static inline WorldLocal<std::optional<ReviewInfo>> _reviewInfo;
};

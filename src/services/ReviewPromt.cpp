/*
 * Runs the store's review flow as a sequence: ask for a review info, wait, then launch the flow if
 * one came.
 */
#include "services/ReviewPromt.h"

void ReviewPromt::OnCreated() {
    if (Instance) {
        DestroyComponent();
    } else {
        Instance = this;
    }
}

void ReviewPromt::ShowReview() {
    if (m_ShownInSession || Now() < m_MinShowTime) return;
    // Set before the request, so a request that yields nothing also uses up the run's one prompt.
    m_ShownInSession = true;
    TryGetReview();
}

void ReviewPromt::TryGetReview() {
    // The handle and the review info are shared statics, so an earlier sequence must not go on
    // beside the new one.
    _currentReview.Stop();
    if (!_reviewManager) _reviewManager = StoreReview::Get();
    _currentReview = StartSequence(AndroidReview());
}

TimedSequence ReviewPromt::AndroidReview() {
    auto operation = _reviewManager->RequestReviewFlow();
    auto storeHasAnswered = Until([&operation] { return operation->isDone; });
    co_await storeHasAnswered;
    *_reviewInfo = operation->result;
    if (_reviewInfo->has_value()) {
        operation = _reviewManager->LaunchReviewFlow(_reviewInfo->value());
        auto flowHasEnded = Until([&operation] { return operation->isDone; });
        co_await flowHasEnded;
    }
    _reviewInfo->reset();
}

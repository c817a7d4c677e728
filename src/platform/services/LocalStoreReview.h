#pragma once

#include "engine/services/StoreReview.h"

/// Records its calls in the service log, answers each a moment later, and shows nothing.
class LocalStoreReview final : public StoreReview {
public:
    float m_AnswerTime = 0.1f;  ///< Seconds.
    bool m_GrantsRequests = true;

    std::shared_ptr<const ReviewOperation> RequestReviewFlow() override;
    std::shared_ptr<const ReviewOperation> LaunchReviewFlow(const ReviewInfo& info) override;

private:
    std::shared_ptr<const ReviewOperation> AnswerLater(std::optional<ReviewInfo> result);

    int m_RequestCount = 0;
};

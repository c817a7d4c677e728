/*
 * Logs each request and returns an operation that is still unfinished. AnswerLater completes it
 * after the answer time, so callers have to watch the operation they hold.
 */
#include "platform/services/LocalStoreReview.h"

#include "platform/services/ServiceLog.h"

std::shared_ptr<const ReviewOperation> LocalStoreReview::RequestReviewFlow() {
    ServiceLog::Append(GetWorld(), "review", "RequestReviewFlow");
    // A refusal still completes, only without a ReviewInfo.
    if (!m_GrantsRequests) return AnswerLater({});
    return AnswerLater(ReviewInfo{fmt::format("request-{}", ++m_RequestCount)});
}

std::shared_ptr<const ReviewOperation> LocalStoreReview::LaunchReviewFlow(const ReviewInfo& info) {
    ServiceLog::Append(GetWorld(), "review", "LaunchReviewFlow", info.token);
    return AnswerLater({});
}

std::shared_ptr<const ReviewOperation> LocalStoreReview::AnswerLater(std::optional<ReviewInfo> result) {
    const auto operation = std::make_shared<ReviewOperation>();
    // The lambda shares ownership, so the operation stays valid even if the caller has dropped it
    // by then.
    CallAfter(m_AnswerTime, [operation, result] { *operation = {true, result}; });
    return operation;
}

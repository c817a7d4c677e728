#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/services/Service.h"

/// The store's permission to launch one review flow.
struct ReviewInfo {
    std::string token;
};

/// A call to the store that is under way.
struct ReviewOperation {
    bool isDone = false;
    std::optional<ReviewInfo> result;  ///< That of a request, when the store grants it.
};

/// The store's in-app review flow. Whether the player sees anything is for the store to decide.
class StoreReview : public Service<StoreReview> {
public:
    virtual std::shared_ptr<const ReviewOperation> RequestReviewFlow() = 0;
    virtual std::shared_ptr<const ReviewOperation> LaunchReviewFlow(const ReviewInfo& info) = 0;
};

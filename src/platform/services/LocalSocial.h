#pragma once

#include "engine/services/Social.h"

/// Records its calls in the service log.
class LocalSocial final : public Social {
public:
    bool IsInitialized() const override { return m_IsInitialized; }
    /// Completes in the next frame.
    void Initialize(Action onInitialized) override;
    void ActivateApp() override;

private:
    bool m_IsInitialized = false;
};

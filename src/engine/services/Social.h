/*
 * Declares what a social service component must provide to callers of Social::Get().
 */
#pragma once

#include "engine/services/Service.h"

class Social : public Service<Social> {
public:
    virtual bool IsInitialized() const = 0;
    virtual void Initialize(Action onInitialized) = 0;
    virtual void ActivateApp() = 0;
};

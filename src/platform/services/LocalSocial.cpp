/*
 * Logs each call and reports success from a deferred callback, so Initialize returns before
 * IsInitialized turns true.
 */
#include "platform/services/LocalSocial.h"

#include "platform/services/ServiceLog.h"

void LocalSocial::Initialize(Action onInitialized) {
    ServiceLog::Append(GetWorld(), "social", "Initialize");
    CallAfter(0, [this, onInitialized] {
        // Set before the callback, which may ask IsInitialized.
        m_IsInitialized = true;
        Invoke(onInitialized);
    });
}

void LocalSocial::ActivateApp() { ServiceLog::Append(GetWorld(), "social", "ActivateApp"); }

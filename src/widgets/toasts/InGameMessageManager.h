#pragma once

#include <queue>
#include <string>

#include "core/SingletonBehaviour.h"
#include "engine/scene/Template.h"

class InGameMessageItem;
class Transform;

/// Shows toasts, one after another: short texts that rise and fade.
class InGameMessageManager : public SingletonBehaviour<InGameMessageManager> {
public:
    Template m_InGameMessageTemplate;  ///< Its root carries an `InGameMessageItem`.
    Ref<Transform> m_MessageParent;
    float m_MessageTimeInterval = 0.5f;
    float m_MessageDuration = 1;
    int m_YMove = 120;  ///< The rise in pixels on a screen 2400 high. The start step rescales it to the real one.

    /// Drops the text when there is no manager.
    static void ShowMessage(std::string message);
    void EnqueueMessage(std::string message);

    void OnStart() override;

private:
    TimedSequence ShowMessagesSequence();
    InGameMessageItem& GetMessageItem();
    void MessageItemComplete(InGameMessageItem& messageItem);

    std::queue<std::string> m_MessageQueue;
    std::queue<Ref<InGameMessageItem>> m_MessageItemQueue;
    SequenceHandle m_ShowMessagesSequence;
};

/*
 * Queues texts and shows them at a fixed interval through reusable items. One sequence at a time
 * empties the queue; each finished item comes back through its callback and waits for the next
 * text.
 */
#include "widgets/toasts/InGameMessageManager.h"

#include "engine/scene/World.h"
#include "widgets/toasts/InGameMessageItem.h"

namespace {

constexpr int c_ReferenceScreenHeight = 2400;

}  // namespace

void InGameMessageManager::ShowMessage(std::string message) {
    if (const Ref<InGameMessageManager> manager = Instance()) manager->EnqueueMessage(std::move(message));
}

void InGameMessageManager::EnqueueMessage(std::string message) {
    m_MessageQueue.push(std::move(message));
    if (!m_ShowMessagesSequence.IsRunning()) m_ShowMessagesSequence = StartSequence(ShowMessagesSequence());
}

// Multiplying first keeps the integer division exact enough: 120 * 1200 / 2400 = 60, while 1200 /
// 2400 alone would be 0.
void InGameMessageManager::OnStart() { m_YMove = m_YMove * GetWorld().ScreenSize().y / c_ReferenceScreenHeight; }

TimedSequence InGameMessageManager::ShowMessagesSequence() {
    while (!m_MessageQueue.empty()) {
        InGameMessageItem& item = GetMessageItem();
        item.Initialize(std::move(m_MessageQueue.front()), m_YMove, m_MessageDuration,
                        Bind([this, shown = Ref(item)] { MessageItemComplete(*shown); }));
        m_MessageQueue.pop();
        // The wait also follows the last text, so one that arrives meanwhile still keeps its
        // distance.
        co_await Seconds(m_MessageTimeInterval);
    }
}

InGameMessageItem& InGameMessageManager::GetMessageItem() {
    // A new item is made only when none is free, as when toasts last longer than the interval
    // between them.
    if (m_MessageItemQueue.empty())
        return GetWorld().Instantiate<InGameMessageItem>(m_InGameMessageTemplate, m_MessageParent);
    const Ref<InGameMessageItem> item = m_MessageItemQueue.front();
    m_MessageItemQueue.pop();
    return *item;
}

void InGameMessageManager::MessageItemComplete(InGameMessageItem& messageItem) {
    m_MessageItemQueue.emplace(messageItem);
}

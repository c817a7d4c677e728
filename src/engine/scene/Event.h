#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "engine/base/Log.h"
#include "engine/scene/Ref.h"
#include "engine/scene/WorldLocal.h"

/// A callback. An empty one stands for "none".
using Action = std::function<void()>;

/// Calls a callback unless it is empty.
template <class... Parameters, class... Args>
void Invoke(const std::function<void(Parameters...)>& callback, Args&&... args) {
    if (callback) callback(std::forward<Args>(args)...);
}

enum class SubscriptionId : std::uint64_t { None };

/// Calls its subscribers in the order in which they subscribed. It calls a copy of the list, so a handler may subscribe
/// or unsubscribe, and an exception in one handler is logged and does not reach the others or the raiser.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    /// Lapses when `owner` is destroyed. `handler` is a member function of the owner, or anything callable.
    template <class Owner, class Callable>
    SubscriptionId Subscribe(Owner* owner, Callable handler) {
        if constexpr (std::is_member_function_pointer_v<Callable>) {
            return Add(owner, [owner, handler](Args... args) { (owner->*handler)(args...); });
        } else {
            return Add(owner, std::move(handler));
        }
    }
    /// Lasts until it is unsubscribed.
    SubscriptionId Subscribe(Handler handler) { return Add(nullptr, std::move(handler)); }

    /// Ends every subscription of `owner`.
    void Unsubscribe(const Referent* owner) {
        std::erase_if(Edit(), [owner](const Subscriber& subscriber) { return subscriber.owner.Get() == owner; });
    }
    void Unsubscribe(SubscriptionId id) {
        std::erase_if(Edit(), [id](const Subscriber& subscriber) { return subscriber.id == id; });
    }
    void Clear() { m_Subscribers.reset(); }

    int SubscriberCount() const {
        return m_Subscribers ? static_cast<int>(std::ranges::count_if(*m_Subscribers, &Subscriber::IsLive)) : 0;
    }

    void Raise(Args... args) const {
        const auto subscribers = m_Subscribers;
        if (!subscribers) return;
        for (const Subscriber& subscriber : *subscribers) {
            if (subscriber.IsLive()) RunGuarded([&] { subscriber.handler(args...); });
        }
    }

private:
    struct Subscriber {
        SubscriptionId id;
        Ref<const Referent> owner;
        Handler handler;

        bool IsLive() const { return owner || owner == Ref<const Referent>(); }
    };

    SubscriptionId Add(const Referent* owner, Handler handler) {
        const SubscriptionId id{++m_LastId};
        Edit().push_back({id, owner, std::move(handler)});
        return id;
    }

    /// The list without its lapsed entries, copied first if a `Raise` is walking it.
    std::vector<Subscriber>& Edit() {
        if (!m_Subscribers) {
            m_Subscribers = std::make_shared<std::vector<Subscriber>>();
        } else if (m_Subscribers.use_count() > 1) {
            m_Subscribers = std::make_shared<std::vector<Subscriber>>(*m_Subscribers);
        }
        std::erase_if(*m_Subscribers, [](const Subscriber& subscriber) { return !subscriber.IsLive(); });
        return *m_Subscribers;
    }

    std::shared_ptr<std::vector<Subscriber>> m_Subscribers;
    std::uint64_t m_LastId = 0;
};

/// An event that belongs to a class: `static inline StaticEvent<Boat&> OnSunk;`. Every world finds it empty.
template <class... Args>
class StaticEvent final : public Event<Args...>, WorldState {
    void Reset() override { this->Clear(); }
};

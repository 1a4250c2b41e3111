// A list of handlers to call when something happens, and the value that keeps one of them subscribed.
#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace brakmoor {

/// Its handler is called for as long as this value lives. It may outlive the event.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::shared_ptr<void> handler) : handler_(std::move(handler)) {}
    Subscription(Subscription&&) = default;
    Subscription& operator=(Subscription&&) = default;

    void reset() { handler_.reset(); }

private:
    std::shared_ptr<void> handler_;
};

/// Handlers may come and go while the event is raised: one added then waits for the next time, and one
/// removed then is not called any more.
template <class... Arguments>
class Event {
public:
    using Handler = std::function<void(Arguments...)>;

    Subscription subscribe(Handler handler) {
        auto owned = std::make_shared<Handler>(std::move(handler));
        auto next = handlers_ ? std::make_shared<List>(*handlers_) : std::make_shared<List>();
        std::erase_if(*next, [](const auto& entry) { return entry.expired(); });
        next->push_back(owned);
        handlers_ = std::move(next);
        return Subscription(std::move(owned));
    }

    void raise(Arguments... arguments) const {
        const auto handlers = handlers_;
        if (!handlers) return;
        for (const auto& entry : *handlers) {
            if (const auto handler = entry.lock()) (*handler)(arguments...);
        }
    }

private:
    using List = std::vector<std::weak_ptr<Handler>>;
    std::shared_ptr<const List> handlers_;
};

}  // namespace brakmoor

#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

/// Named events, for whoever cares to listen.
class Notifications {
public:
    /// The listener is called for as long as this is kept.
    using Subscription = std::shared_ptr<std::function<void()>>;

    [[nodiscard]] Subscription subscribe(const std::string& name, std::function<void()> listener) {
        auto subscription = std::make_shared<std::function<void()>>(std::move(listener));
        std::erase_if(listeners_[name], [](const auto& earlier) { return earlier.expired(); });
        listeners_[name].push_back(subscription);
        return subscription;
    }

    void post(const std::string& name) {
        for (const auto& listener : std::vector(listeners_[name])) {
            if (const auto alive = listener.lock()) (*alive)();
        }
    }

private:
    std::map<std::string, std::vector<Subscription::weak_type>> listeners_;
};

}  // namespace engine

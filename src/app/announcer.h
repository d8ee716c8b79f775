#pragma once

// Tells every subscriber of an event, in the order they subscribed. A subscription ends when its
// handle goes, so a window that closes first stops listening by itself, and a handle that
// outlives the announcer does no harm.

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace hvt {

template <typename Event>
class Announcer {
 public:
  using Listener = std::function<void(const Event&)>;

 private:
  struct Entry {
    int Id;
    Listener Tell;
  };
  using Entries = std::vector<Entry>;

 public:
  class Subscription {
   public:
    Subscription() = default;
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    Subscription(Subscription&& other) noexcept { *this = std::move(other); }
    Subscription& operator=(Subscription&& other) noexcept {
      End();
      listeners_ = std::move(other.listeners_);
      id_ = other.id_;
      other.listeners_.reset();
      return *this;
    }
    ~Subscription() { End(); }

   private:
    friend class Announcer;
    Subscription(std::weak_ptr<Entries> listeners, int id) : listeners_(std::move(listeners)), id_(id) {}
    void End() {
      if (const auto listeners = listeners_.lock())
        std::erase_if(*listeners, [this](const Entry& entry) { return entry.Id == id_; });
      listeners_.reset();
    }

    std::weak_ptr<Entries> listeners_;
    int id_ = 0;
  };

  [[nodiscard]] Subscription Subscribe(Listener listener) {
    listeners_->push_back({++lastId_, std::move(listener)});
    return Subscription(listeners_, lastId_);
  }

  void Announce(const Event& event) const {
    // A listener may subscribe, or end its own or another's subscription, while it is told.
    std::vector<int> ids;
    for (const Entry& entry : *listeners_) ids.push_back(entry.Id);
    for (const int id : ids) {
      const auto found = std::ranges::find(*listeners_, id, &Entry::Id);
      if (found == listeners_->end()) continue;
      const Listener tell = found->Tell;
      tell(event);
    }
  }

 private:
  std::shared_ptr<Entries> listeners_ = std::make_shared<Entries>();
  int lastId_ = 0;
};

}  // namespace hvt

#pragma once
// An observable value. Every assignment, also of an equal value, hands the new value to the
// observers before it is stored, so an observer still reads the old value through get().

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/Subscription.h"

namespace orrinet {

template <class T>
class Published {
public:
    using Observer = std::function<void(const T&)>;

    Published() = default;
    explicit Published(T value) : value_(std::move(value)) {}
    Published(const Published&) = delete;
    Published& operator=(const Published&) = delete;

    const T& get() const { return value_; }
    const T& operator*() const { return value_; }
    const T* operator->() const { return &value_; }

    void set(T value) {
        notify(value);
        value_ = std::move(value);
    }
    Published& operator=(T value) {
        set(std::move(value));
        return *this;
    }
    // One notifying modification of a copy of the current value.
    template <class F>
    void modify(F&& change) {
        T copy = value_;
        std::forward<F>(change)(copy);
        set(std::move(copy));
    }

    // Future assignments only; the current value is not delivered.
    [[nodiscard]] Subscription subscribe(Observer observer) const {
        auto entry = std::make_shared<Observer>(std::move(observer));
        observers_->push_back(entry);
        std::weak_ptr<std::vector<std::shared_ptr<Observer>>> list = observers_;
        std::weak_ptr<Observer> weakEntry = entry;
        return Subscription([list, weakEntry] {
            auto l = list.lock();
            auto e = weakEntry.lock();
            if (!l || !e) return;
            std::erase(*l, e);
        });
    }

private:
    void notify(const T& value) {
        // A snapshot, so observers may subscribe or unsubscribe while being told.
        auto snapshot = *observers_;
        for (const auto& observer : snapshot) {
            if (std::find(observers_->begin(), observers_->end(), observer) != observers_->end()) (*observer)(value);
        }
    }

    T value_{};
    std::shared_ptr<std::vector<std::shared_ptr<Observer>>> observers_ =
        std::make_shared<std::vector<std::shared_ptr<Observer>>>();
};

}  // namespace orrinet

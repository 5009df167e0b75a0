#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace plat {

// Identifies one subscription, for removal.
using ListenerToken = std::uint64_t;

// A multicast callback list: handlers run in the order added, over a snapshot (a handler may add
// or remove others), removal by token. The same function may be added twice. Copying a component
// does not copy who listens to it, so a copy starts empty.
template <class... Args>
class Action {
public:
    using Fn = std::function<void(Args...)>;

    Action() = default;
    Action(const Action&) {}
    Action& operator=(const Action&) {
        handlers_.clear();
        return *this;
    }
    Action(Action&&) noexcept = default;
    Action& operator=(Action&&) noexcept = default;

    ListenerToken add(Fn fn) {
        const ListenerToken t = next_++;
        handlers_.push_back({t, std::make_shared<Fn>(std::move(fn))});
        return t;
    }
    ListenerToken operator+=(Fn fn) { return add(std::move(fn)); }
    bool remove(ListenerToken t) {
        auto it =
            std::find_if(handlers_.begin(), handlers_.end(), [t](const auto& h) { return h.token == t; });
        if (it == handlers_.end()) {
            return false;
        }
        handlers_.erase(it);
        return true;
    }
    void clear() { handlers_.clear(); }
    bool empty() const { return handlers_.empty(); }
    std::size_t size() const { return handlers_.size(); }
    explicit operator bool() const { return !empty(); }

    void invoke(Args... args) const {
        const auto snapshot = handlers_;
        for (const auto& h : snapshot) {
            (*h.fn)(args...);
        }
    }
    void operator()(Args... args) const { invoke(args...); }

private:
    struct Entry {
        ListenerToken token;
        std::shared_ptr<Fn> fn;
    };
    std::vector<Entry> handlers_;
    ListenerToken next_ = 1;
};

// A list of predicates of which the last one added answers (all run, in order); with no handler
// it answers the fallback.
template <class... Args>
class Predicate {
public:
    using Fn = std::function<bool(Args...)>;

    ListenerToken add(Fn fn) {
        return list_.add([this, fn = std::move(fn)](Args... a) { last_ = fn(a...); });
    }
    ListenerToken operator+=(Fn fn) { return add(std::move(fn)); }
    bool remove(ListenerToken t) { return list_.remove(t); }
    void clear() { list_.clear(); }
    bool empty() const { return list_.empty(); }

    bool invoke(bool fallback, Args... args) const {
        if (list_.empty()) {
            return fallback;
        }
        last_ = fallback;
        list_.invoke(args...);
        return last_;
    }

private:
    Action<Args...> list_;
    mutable bool last_ = false;
};

} // namespace plat

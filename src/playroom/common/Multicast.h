#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

namespace game::PlayRoom {

// Who a handler belongs to: its owner and, for an owner with several handlers, which one. Two
// registrations under one id are two handlers.
struct HandlerId {
    const void* owner = nullptr;
    int which = 0;
    bool operator==(const HandlerId&) const = default;
};

// A multicast event as the games use it: handlers run in the order added, over a snapshot (a
// handler may add or remove others); the same handler may be added twice and then runs twice;
// removing takes away its last registration only.
template <class... Args>
class Multicast {
public:
    using Fn = std::function<void(Args...)>;

    void Add(HandlerId id, Fn fn) { _handlers.push_back({id, std::make_shared<Fn>(std::move(fn))}); }
    // False when the id has no registration.
    bool Remove(HandlerId id) {
        for (auto it = _handlers.rbegin(); it != _handlers.rend(); ++it) {
            if (it->id == id) {
                _handlers.erase(std::next(it).base());
                return true;
            }
        }
        return false;
    }
    void Clear() { _handlers.clear(); }
    bool Empty() const { return _handlers.empty(); }
    std::size_t Count(HandlerId id) const {
        std::size_t n = 0;
        for (const auto& h : _handlers) {
            n += h.id == id ? 1 : 0;
        }
        return n;
    }

    void Invoke(Args... args) const {
        const auto snapshot = _handlers;
        for (const auto& h : snapshot) {
            (*h.fn)(args...);
        }
    }

private:
    struct Entry {
        HandlerId id;
        std::shared_ptr<Fn> fn;
    };
    std::vector<Entry> _handlers;
};

} // namespace game::PlayRoom

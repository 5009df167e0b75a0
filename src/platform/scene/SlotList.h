#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace plat {

// Engine-owned pointers kept in the order they were added, each element holding its own slot so
// that removal is a gap, not a search: the gaps are squeezed out once they are half the list.
// Walks see null at the gaps.
template <class T, std::int32_t T::*Slot>
class SlotList {
public:
    void add(T& x) {
        x.*Slot = static_cast<std::int32_t>(items_.size());
        items_.push_back(&x);
    }
    bool contains(const T& x) const { return x.*Slot >= 0; }
    void remove(T& x) {
        if (x.*Slot < 0) {
            return;
        }
        items_[static_cast<std::size_t>(x.*Slot)] = nullptr;
        x.*Slot = -1;
        if (++gaps_ * 2 >= items_.size()) {
            squeeze();
        }
    }
    // Everything in order, gaps left out; the list is empty afterwards.
    std::vector<T*> take() {
        squeeze();
        for (T* x : items_) {
            x->*Slot = -1;
        }
        std::vector<T*> out(items_.begin(), items_.end());
        items_.clear();
        return out;
    }
    const std::vector<T*>& items() const { return items_; }
    std::size_t size() const { return items_.size() - gaps_; }
    void clear() {
        items_.clear();
        gaps_ = 0;
    }

private:
    void squeeze() {
        std::size_t n = 0;
        for (T* x : items_) {
            if (x) {
                x->*Slot = static_cast<std::int32_t>(n);
                items_[n++] = x;
            }
        }
        items_.resize(n);
        gaps_ = 0;
    }

    std::vector<T*> items_;
    std::size_t gaps_ = 0;
};

} // namespace plat

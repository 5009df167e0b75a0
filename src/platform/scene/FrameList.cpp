#include "platform/scene/FrameList.h"

#include "platform/scene/Component.h"

#include <algorithm>

namespace plat {

namespace {

// Idle entries are dropped once they are this many and at least half of the list.
constexpr std::size_t kMinIdleToSettle = 64;

// How far ahead the walk asks for components: each is a separate allocation.
constexpr std::size_t kPrefetchAhead = 16;

std::int32_t lateSlot(std::size_t index) {
    return -2 - static_cast<std::int32_t>(index);
}

std::size_t lateIndex(std::int32_t slot) {
    return static_cast<std::size_t>(-2 - slot);
}

} // namespace

FrameList::Bucket* FrameList::findBucket(int order) {
    auto it = std::lower_bound(buckets_.begin(), buckets_.end(), order,
                               [](const Bucket& b, int o) { return b.order < o; });
    return it != buckets_.end() && it->order == order ? &*it : nullptr;
}

FrameList::Bucket& FrameList::bucketFor(int order) {
    auto it = std::lower_bound(buckets_.begin(), buckets_.end(), order,
                               [](const Bucket& b, int o) { return b.order < o; });
    if (it == buckets_.end() || it->order != order) {
        it = buckets_.insert(it, Bucket{});
        it->order = order;
    }
    return *it;
}

void FrameList::add(Component& c) {
    if (closed_) {
        return;
    }
    c.enabledWalk_ = walk_;
    if (c.frameSlot_ != -1) {
        // Still has its entry from before it was disabled.
        if (c.frameSlot_ >= 0) {
            --findBucket(c.frameOrder_)->idle;
        }
        return;
    }
    c.frameOrder_ = c.executionOrder();
    Bucket& b = bucketFor(c.frameOrder_);
    if (b.items.empty() || c.instanceId() > b.lastId) {
        c.frameSlot_ = static_cast<std::int32_t>(b.items.size());
        b.items.push_back(&c);
        b.lastId = c.instanceId();
    } else {
        c.frameSlot_ = lateSlot(b.late.size());
        b.late.push_back(&c);
    }
}

void FrameList::remove(Component& c) {
    if (closed_ || c.frameSlot_ < 0) {
        return; // a late entry is dropped when merged
    }
    Bucket& b = *findBucket(c.frameOrder_);
    ++b.idle;
    if (!walking_ && b.idle >= kMinIdleToSettle && b.idle * 2 >= b.items.size()) {
        settle(b);
    }
}

void FrameList::forget(Component& c) {
    if (closed_ || c.frameSlot_ == -1) {
        return;
    }
    Bucket& b = *findBucket(c.frameOrder_);
    if (c.frameSlot_ >= 0) {
        b.items[static_cast<std::size_t>(c.frameSlot_)] = nullptr;
        if (c.enabledCalled_) {
            ++b.idle; // freed without being disabled first
        }
    } else {
        b.late[lateIndex(c.frameSlot_)] = nullptr;
    }
    c.frameSlot_ = -1;
}

void FrameList::settle(Bucket& b) {
    // In place, so the lists keep their room.
    auto keep = [](std::vector<Component*>& v) {
        std::size_t n = 0;
        for (Component* c : v) {
            if (c && c->enabledCalled_) {
                v[n++] = c;
            } else if (c) {
                c->frameSlot_ = -1;
            }
        }
        v.resize(n);
    };
    keep(b.items);
    keep(b.late);
    for (std::size_t i = 0; i < b.items.size(); ++i) {
        b.items[i]->frameSlot_ = static_cast<std::int32_t>(i);
    }
    auto byCreation = [](const Component* x, const Component* y) {
        return x->instanceId() < y->instanceId();
    };
    std::sort(b.late.begin(), b.late.end(), byCreation);
    // Merge the late ones in from the back.
    std::size_t i = b.items.size();
    std::size_t j = b.late.size();
    b.items.resize(i + j);
    for (std::size_t k = i + j; j > 0;) {
        --k;
        if (i > 0 && byCreation(b.late[j - 1], b.items[i - 1])) {
            b.items[k] = b.items[--i];
        } else {
            b.items[k] = b.late[--j];
        }
        b.items[k]->frameSlot_ = static_cast<std::int32_t>(k);
    }
    b.late.clear();
    b.idle = 0;
    b.lastId = b.items.empty() ? 0 : b.items.back()->instanceId();
}

void FrameList::runFrames() {
    for (Bucket& b : buckets_) {
        if (!b.late.empty()) {
            settle(b);
        }
    }
    ++walk_;
    walking_ = true;
    struct Done {
        bool& walking;
        ~Done() { walking = false; }
    } done{walking_};
    // Indices, not iterators: hooks may add entries (and buckets) while we walk.
    for (std::size_t bi = 0; bi < buckets_.size(); ++bi) {
        const int order = buckets_[bi].order;
        for (std::size_t i = 0; i < buckets_[bi].items.size(); ++i) {
            const std::vector<Component*>& items = buckets_[bi].items;
            if (i + kPrefetchAhead < items.size() && items[i + kPrefetchAhead]) {
                // The base and the first line of the derived component's own fields.
                const char* ahead = reinterpret_cast<const char*>(items[i + kPrefetchAhead]);
                __builtin_prefetch(ahead);
                __builtin_prefetch(ahead + 64);
            }
            Component* c = items[i];
            if (c && c->enabledCalled_ && c->started_ && !c->destroyRequested_ && c->enabledWalk_ != walk_) {
                c->onFrame();
                if (buckets_[bi].order != order) {
                    // A bucket was put in front of this one.
                    bi = static_cast<std::size_t>(findBucket(order) - buckets_.data());
                }
            }
        }
    }
}

void FrameList::close() {
    closed_ = true;
    buckets_.clear();
}

std::size_t FrameList::entryCount() const {
    std::size_t n = 0;
    for (const Bucket& b : buckets_) {
        n += b.items.size() + b.late.size();
    }
    return n;
}

} // namespace plat

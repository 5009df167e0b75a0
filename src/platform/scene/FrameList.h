#pragma once

#include <cstdint>
#include <vector>

namespace plat {

class Component;

// The enabled components in execution order (lower order first, then creation order) and the
// frame's onFrame walk over them. Nothing is copied per frame and nothing costs in proportion to
// the list: a disabled component keeps its entry (so toggling is cheap and the walk's indices
// stay put), a component about to be freed has its entry cleared, and the idle entries are
// squeezed out once they are the half. An entry that cannot go at the end (a component enabled
// again after its entry was dropped) waits and is merged in before the next walk.
//
// During the walk a component runs when it is enabled, started and not being destroyed at its
// turn; one enabled during the walk runs from the next frame.
class FrameList {
public:
    FrameList() = default;
    FrameList(const FrameList&) = delete;
    FrameList& operator=(const FrameList&) = delete;

    void add(Component& c);    // it was enabled
    void remove(Component& c); // it was disabled
    void forget(Component& c); // it is about to be freed
    void runFrames();
    void close();                   // at shutdown: entries are no longer kept up to date
    std::size_t entryCount() const; // entries kept, idle ones included

private:
    struct Bucket {
        int order = 0;
        std::vector<Component*> items; // creation order; null where freed
        std::vector<Component*> late;  // to be merged in; null where freed
        std::size_t idle = 0;          // disabled or freed entries in items
        std::int32_t lastId = 0;       // of the newest entry appended
    };

    Bucket& bucketFor(int order);
    Bucket* findBucket(int order);
    void settle(Bucket& b); // merges the late entries and drops the idle ones

    std::vector<Bucket> buckets_; // by order
    std::uint32_t walk_ = 0;
    bool walking_ = false;
    bool closed_ = false;
};

} // namespace plat

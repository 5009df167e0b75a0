/*
 * Serves small blocks from per-size free lists and chunks, and the rest from operator new.
 * allocate reuses a freed block first and carves a new one only when the list is empty; deallocate
 * pushes the block back. Both kinds of block count in live_, which decides whether the owner's
 * release or the last returned block deletes the pool.
 */
#include "platform/scene/ObjectPool.h"

#include "platform/scene/MemoryPoison.h"

#include <algorithm>
#include <new>

namespace plat {

namespace {

// Under the sanitizer a gap after each block stays poisoned, so an overrun into the next block
// is caught.
constexpr std::size_t kRedzone = MemoryPoison::kActive ? ObjectPool::kGranule : 0;

constexpr std::size_t kFirstChunk = 4 * 1024;
constexpr std::size_t kLargestChunk = 256 * 1024;

// Sizes 1 to 16 give 0, 17 gives 1 and 1024 gives 63, the last class. Zero would wrap around, so
// pooled() has to turn it away first.
std::size_t classIndex(std::size_t bytes) {
    return (bytes - 1) / ObjectPool::kGranule;
}

} // namespace

void ObjectPool::Release::operator()(ObjectPool* pool) const noexcept {
    pool->released_ = true;
    if (pool->live_ == 0) {
        std::default_delete<ObjectPool>{}(pool);
    }
}

ObjectPool::Owner ObjectPool::create() {
    return Owner(std::make_unique<ObjectPool>().release());
}

ObjectPool::~ObjectPool() {
    for (Chunk& c : chunks_) {
        MemoryPoison::unpoison(c.bytes.get(), c.size); // back to the heap as ordinary memory
    }
}

void* ObjectPool::allocate(std::size_t bytes, std::size_t align) {
    void* p = nullptr;
    if (pooled(bytes, align)) {
        SizeClass& sc = classes_[classIndex(bytes)];
        if (FreeBlock* b = sc.free) {
            MemoryPoison::unpoison(b, sizeof(FreeBlock));
            sc.free = b->next;
            MemoryPoison::poison(b, sizeof(FreeBlock)); // a block smaller than the link keeps its tail
            p = b;
        } else {
            p = carve(sc, (classIndex(bytes) + 1) * kGranule);
        }
        MemoryPoison::unpoison(p, bytes);
    } else {
        p = ::operator new(bytes, std::align_val_t(std::max(align, alignof(std::max_align_t))));
    }
    ++live_;
    return p;
}

void* ObjectPool::carve(SizeClass& sc, std::size_t blockBytes) {
    const std::size_t stride = blockBytes + kRedzone;
    // A class starts with null pointers, so its first call lands here too. Without the gap, chunks
    // double from 4096 up to 262144 bytes; the rest of the old chunk, less than one stride, is
    // left unused.
    if (static_cast<std::size_t>(sc.end - sc.next) < stride) {
        sc.chunkBytes = sc.chunkBytes == 0 ? std::max(kFirstChunk, stride * 4)
                                           : std::min(sc.chunkBytes * 2, std::max(kLargestChunk, stride * 4));
        chunks_.push_back({std::make_unique_for_overwrite<std::byte[]>(sc.chunkBytes), sc.chunkBytes});
        sc.next = chunks_.back().bytes.get();
        sc.end = sc.next + sc.chunkBytes;
        MemoryPoison::poison(sc.next, sc.chunkBytes); // uncarved and redzones stay poisoned
    }
    void* p = sc.next;
    sc.next += stride;
    return p;
}

// bytes and align must be those given to allocate: they choose the size class or operator delete,
// and the block itself records neither.
void ObjectPool::deallocate(void* p, std::size_t bytes, std::size_t align) noexcept {
    if (pooled(bytes, align)) {
        const std::size_t index = classIndex(bytes);
        SizeClass& sc = classes_[index];
        auto* b = static_cast<FreeBlock*>(p);
        MemoryPoison::unpoison(b, sizeof(FreeBlock)); // the tail of a block may have been poisoned
        b->next = sc.free;
        sc.free = b;
        MemoryPoison::poison(b, (index + 1) * kGranule);
    } else {
        ::operator delete(p, std::align_val_t(std::max(align, alignof(std::max_align_t))));
    }
    // This stays last, as no member may be touched once the pool is deleted.
    if (--live_ == 0 && released_) {
        std::default_delete<ObjectPool>{}(this);
    }
}

} // namespace plat

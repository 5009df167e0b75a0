#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <vector>

namespace plat {

// Memory for the engine's objects and components: blocks of one size class are carved side by
// side from chunks, so a walk over same-typed components reads neighbouring memory, and a free is
// a push on the class's list. Main thread only, like the rest of the scene graph.
//
// A block may come back after the engine is gone (a handle that outlives it keeps its control
// block): the owner releases the pool, which then lives on until its last block is back.
// Under AddressSanitizer a free block and a gap after every block are poisoned, so a use after
// free (until the block is reused) and an overrun into a neighbour are still reported.
class ObjectPool {
public:
    static constexpr std::size_t kGranule = 16;   // block sizes round up to this; also the alignment
    static constexpr std::size_t kLargest = 1024; // larger blocks come from operator new

    struct Release {
        void operator()(ObjectPool* pool) const noexcept;
    };
    using Owner = std::unique_ptr<ObjectPool, Release>;
    static Owner create(); // the engine's: released rather than deleted

    ObjectPool() = default;
    ObjectPool(const ObjectPool&) = delete;
    ObjectPool& operator=(const ObjectPool&) = delete;
    ~ObjectPool();

    void* allocate(std::size_t bytes, std::size_t align);
    void deallocate(void* p, std::size_t bytes, std::size_t align) noexcept;

    std::size_t liveBlocks() const { return live_; } // handed out and not back yet
    std::size_t chunkCount() const { return chunks_.size(); }

private:
    struct FreeBlock {
        FreeBlock* next;
    };
    struct SizeClass {
        FreeBlock* free = nullptr;
        std::byte* next = nullptr; // the part of the newest chunk not carved yet
        std::byte* end = nullptr;
        std::size_t chunkBytes = 0;
    };

    static bool pooled(std::size_t bytes, std::size_t align) {
        return bytes != 0 && bytes <= kLargest && align <= kGranule;
    }
    void* carve(SizeClass& sc, std::size_t blockBytes);

    std::array<SizeClass, kLargest / kGranule> classes_{};
    struct Chunk {
        std::unique_ptr<std::byte[]> bytes;
        std::size_t size;
    };
    std::vector<Chunk> chunks_;
    std::size_t live_ = 0;
    bool released_ = false;
};

} // namespace plat

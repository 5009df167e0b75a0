// The pool that holds objects and components: reuse, its life past the engine, and the sanitizer
// still seeing misuse of pooled memory.
#include "platform/scene/ObjectPool.h"

#include "platform/scene/Engine.h"
#include "platform/scene/MemoryPoison.h"
#include "support/Harness.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace {

std::byte* bytesOf(void* p) {
    return static_cast<std::byte*>(p);
}

TEST(ObjectPool, AFreedBlockIsHandedOutAgainForItsSizeOnly) {
    plat::ObjectPool pool;
    void* a = pool.allocate(100, 8);
    void* b = pool.allocate(100, 8);
    void* small = pool.allocate(24, 8);
    EXPECT_EQ(pool.liveBlocks(), 3u);
    pool.deallocate(a, 100, 8);
    void* other = pool.allocate(24, 8);
    EXPECT_NE(other, a) << "another size class never takes the block";
    void* again = pool.allocate(112, 16); // same class: 100 and 112 round up alike
    EXPECT_EQ(again, a);
    for (auto [p, size] : {std::pair{again, 112}, {b, 100}, {small, 24}, {other, 24}}) {
        pool.deallocate(p, static_cast<std::size_t>(size), 8);
    }
    EXPECT_EQ(pool.liveBlocks(), 0u);
}

TEST(ObjectPool, BlocksOfOneSizeSitSideBySideAndAligned) {
    plat::ObjectPool pool;
    std::vector<void*> blocks;
    for (int i = 0; i < 64; ++i) {
        blocks.push_back(pool.allocate(80, 8));
        pool.deallocate(pool.allocate(300, 8), 300, 8); // another size in between
    }
    std::size_t neighbours = 0;
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(blocks[i]) % plat::ObjectPool::kGranule, 0u);
        if (i > 0 && bytesOf(blocks[i]) - bytesOf(blocks[i - 1]) > 0 &&
            bytesOf(blocks[i]) - bytesOf(blocks[i - 1]) <= 2 * 80) {
            ++neighbours;
        }
    }
    EXPECT_GE(neighbours, blocks.size() - 4) << "only a new chunk breaks the run";
    for (void* p : blocks) {
        pool.deallocate(p, 80, 8);
    }
    EXPECT_EQ(pool.liveBlocks(), 0u);
}

TEST(ObjectPool, LargeAndOverAlignedBlocksComeFromTheHeap) {
    plat::ObjectPool pool;
    struct alignas(64) Wide {
        std::byte bytes[64];
    };
    void* big = pool.allocate(plat::ObjectPool::kLargest + 1, 8);
    void* wide = pool.allocate(sizeof(Wide), alignof(Wide));
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(wide) % alignof(Wide), 0u);
    std::memset(big, 1, plat::ObjectPool::kLargest + 1);
    EXPECT_EQ(pool.chunkCount(), 0u);
    EXPECT_EQ(pool.liveBlocks(), 2u);
    pool.deallocate(big, plat::ObjectPool::kLargest + 1, 8);
    pool.deallocate(wide, sizeof(Wide), alignof(Wide));
    EXPECT_EQ(pool.liveBlocks(), 0u);
}

// Each block is written and read to its last byte while its neighbours come and go; under the
// sanitizer a wrongly poisoned byte would abort here.
TEST(ObjectPool, ValidUseOfEveryByteIsNeverReported) {
    plat::ObjectPool pool;
    for (std::size_t size : {1u, 15u, 16u, 17u, 100u, 1000u, 1024u}) {
        std::vector<std::pair<void*, int>> live; // each block with the byte it was filled with
        for (int round = 0; round < 3; ++round) {
            for (int i = 0; i < 40; ++i) {
                void* p = pool.allocate(size, 1);
                std::memset(p, i, size);
                live.emplace_back(p, i);
            }
            for (std::size_t i = 0; i < live.size(); i += 2) {
                pool.deallocate(live[i].first, size, 1);
                live[i].first = nullptr;
            }
            std::erase_if(live, [](const auto& l) { return l.first == nullptr; });
            for (auto [p, fill] : live) {
                std::vector<std::byte> want(size, static_cast<std::byte>(fill));
                EXPECT_EQ(std::memcmp(p, want.data(), size), 0) << "size " << size;
            }
        }
        for (auto [p, fill] : live) {
            pool.deallocate(p, size, 1);
        }
    }
    EXPECT_EQ(pool.liveBlocks(), 0u);
}

TEST(ObjectPool, FreeBlocksAndTheGapAfterEachBlockArePoisoned) {
    if (!plat::MemoryPoison::kActive) {
        GTEST_SKIP() << "no address sanitizer in this build";
    }
    plat::ObjectPool pool;
    void* a = pool.allocate(40, 8);
    void* b = pool.allocate(40, 8);
    EXPECT_FALSE(plat::MemoryPoison::isPoisoned(a) || plat::MemoryPoison::isPoisoned(bytesOf(a) + 39));
    EXPECT_TRUE(plat::MemoryPoison::isPoisoned(bytesOf(a) + 40)) << "past the end of the block";
    EXPECT_TRUE(plat::MemoryPoison::isPoisoned(bytesOf(a) + 48)) << "the gap before the neighbour";
    pool.deallocate(a, 40, 8);
    EXPECT_TRUE(plat::MemoryPoison::isPoisoned(a));
    EXPECT_TRUE(plat::MemoryPoison::isPoisoned(bytesOf(a) + 39));
    EXPECT_EQ(pool.allocate(40, 8), a);
    EXPECT_FALSE(plat::MemoryPoison::isPoisoned(a) || plat::MemoryPoison::isPoisoned(bytesOf(a) + 39));
    pool.deallocate(a, 40, 8);
    pool.deallocate(b, 40, 8);
}

class Probe : public plat::Component {
public:
    int value = 7;
};

int readAfterDestroy() {
    test::Harness h;
    plat::GameObject& go = h.engine().createObject("probe");
    Probe* p = &go.addComponent<Probe>();
    h.engine().destroy(go); // between frames: freed now
    return p->value;
}

TEST(ObjectPoolDeathTest, AComponentReadAfterItsObjectIsDestroyedIsReported) {
    if (!plat::MemoryPoison::kActive) {
        GTEST_SKIP() << "no address sanitizer in this build";
    }
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(readAfterDestroy(), "use-after-poison");
}

class Counted : public plat::Component {
public:
    struct Counts {
        int disabled = 0, destroyed = 0, freed = 0;
    };
    explicit Counted(Counts* c) : counts_(c) {}
    ~Counted() override { ++counts_->freed; }
    void onDisabled() override { ++counts_->disabled; }
    void onDestroyed() override { ++counts_->destroyed; }

private:
    Counts* counts_;
};

// A large scene, a tree with several components per object, goes at shutdown with every hook
// once and every component freed once.
TEST(ObjectPool, ShutdownOfALargeSceneDestroysEverythingOnce) {
    Counted::Counts counts;
    constexpr int kObjects = 5000;
    {
        test::Harness h;
        plat::Engine& e = h.engine();
        std::vector<plat::GameObject*> nodes;
        for (int i = 0; i < kObjects; ++i) {
            plat::GameObject* parent = i == 0 ? nullptr : nodes[static_cast<std::size_t>((i - 1) / 3)];
            plat::GameObject& go = e.createObject("n", i % 50 == 0 ? nullptr : parent);
            go.addComponent<Counted>(&counts);
            if (i % 4 == 0) {
                go.addComponent<Counted>(&counts);
            }
            nodes.push_back(&go);
        }
        h.step();
    }
    const int components = kObjects + (kObjects + 3) / 4;
    EXPECT_EQ(counts.disabled, components);
    EXPECT_EQ(counts.destroyed, components);
    EXPECT_EQ(counts.freed, components);
}

// Objects destroyed give their memory back: building the same scene again takes no new chunk.
TEST(ObjectPool, DestroyedObjectsAreReused) {
    Counted::Counts counts;
    test::Harness h;
    plat::Engine& e = h.engine();
    const std::size_t baseline = e.pool().liveBlocks();
    auto build = [&] {
        std::vector<plat::GameObject*> made;
        for (int i = 0; i < 2000; ++i) {
            plat::GameObject& go = e.createObject("o");
            go.addComponent<Counted>(&counts);
            made.push_back(&go);
        }
        return made;
    };
    for (plat::GameObject* go : build()) {
        e.destroy(*go);
    }
    EXPECT_EQ(e.pool().liveBlocks(), baseline);
    const std::size_t chunks = e.pool().chunkCount();
    auto again = build();
    EXPECT_EQ(e.pool().chunkCount(), chunks);
    e.destroy(*again.front());
    h.step();
    EXPECT_EQ(counts.freed, 2001);
}

// A handle kept past the engine holds its control block in the pool: it reads as empty and lets
// go of the block safely (the sanitizer reports a use after free or a leak otherwise).
TEST(ObjectPool, AHandleOutlivingTheEngineReadsEmptyAndLetsGo) {
    plat::Handle<plat::GameObject> object;
    plat::Handle<Counted> component;
    Counted::Counts counts;
    {
        test::Harness h;
        plat::GameObject& go = h.engine().createObject("kept");
        object = go;
        component = &go.addComponent<Counted>(&counts);
        EXPECT_TRUE(object);
    }
    EXPECT_FALSE(object);
    EXPECT_FALSE(component);
    EXPECT_EQ(counts.freed, 1);
    object.reset();
    component.reset(); // the last block back: the released pool goes with it
}

} // namespace

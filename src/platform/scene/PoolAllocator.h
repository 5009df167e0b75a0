#pragma once

#include "platform/scene/ObjectPool.h"

#include <cstddef>

namespace plat {

// A standard allocator over an ObjectPool, for allocate_shared: the control block and the object
// share one pooled block, and the pool is remembered in it for the free.
template <class T>
class PoolAllocator {
public:
    using value_type = T;

    explicit PoolAllocator(ObjectPool& pool) noexcept : pool_(&pool) {}
    template <class U>
    PoolAllocator(const PoolAllocator<U>& other) noexcept : pool_(other.pool_) {}

    T* allocate(std::size_t n) { return static_cast<T*>(pool_->allocate(n * sizeof(T), alignof(T))); }
    void deallocate(T* p, std::size_t n) noexcept { pool_->deallocate(p, n * sizeof(T), alignof(T)); }

    template <class U>
    bool operator==(const PoolAllocator<U>& other) const noexcept {
        return pool_ == other.pool_;
    }

private:
    template <class U>
    friend class PoolAllocator;
    ObjectPool* pool_;
};

} // namespace plat

#pragma once

#include <memory>

namespace plat {

// A weak reference to an engine object. It reads as empty once the target is destroyed, so
// game code never keeps a dangling pointer across frames.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) { assign(target); }
    Handle(T& target) { assign(&target); }
    template <class U>
    requires std::is_convertible_v<U*, T*> Handle(const Handle<U>& other)
        : ref_(other.weak()), raw_(other.get()) {}

    Handle(const Handle& other);
    Handle& operator=(const Handle& other);
    Handle(Handle&&) noexcept = default;
    Handle& operator=(Handle&&) noexcept = default;
    Handle& operator=(T* target) {
        assign(target);
        return *this;
    }

    T* get() const { return ref_.expired() ? nullptr : raw_; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Handle& o) const { return get() == o.get(); }
    bool operator==(const T* p) const { return get() == p; }
    void reset() {
        ref_.reset();
        raw_ = nullptr;
    }
    const std::weak_ptr<const void>& weak() const { return ref_; }

    // Used by the cloner to point a copied handle at the clone of its target.
    void rebind(std::weak_ptr<const void> ref, T* raw) {
        ref_ = std::move(ref);
        raw_ = raw;
    }

private:
    void assign(T* target);

    std::weak_ptr<const void> ref_;
    T* raw_ = nullptr;
};

} // namespace plat

#include "platform/scene/HandleImpl.h"

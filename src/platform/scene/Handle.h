#pragma once

#include <memory>
#include <type_traits>

namespace plat {

class Object;

// A weak reference to an engine object. It reads as empty once the target is destroyed, so
// game code never keeps a dangling pointer across frames. T may be incomplete wherever a handle
// is only copied or read; it must be complete where a handle is made from a pointer.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) { assign(target); }
    Handle(T& target) { assign(&target); }
    template <class U>
    requires std::is_convertible_v<U*, T*> Handle(const Handle<U>& other) { assign(other.get()); }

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
        obj_ = nullptr;
    }
    const std::weak_ptr<const void>& weak() const { return ref_; }
    // The target seen as another of its types (a cross-cast through the engine object), or null
    // when it is gone or is not one. T may stay incomplete here, so a lower layer can reach an
    // object of an upper one through an interface the lower layer declares.
    template <class U>
    U* as() const;

private:
    void assign(T* target);
    void remapForClone();

    std::weak_ptr<const void> ref_;
    T* raw_ = nullptr;
    const Object* obj_ = nullptr;   // the target as an engine object, for the cloner
    T* (*cast_)(Object*) = nullptr; // recovers a T from a cloned object
};

} // namespace plat

#include "platform/scene/HandleImpl.h"

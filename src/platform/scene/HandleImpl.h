#pragma once

#include "platform/scene/CloneContext.h"
#include "platform/scene/Object.h"

namespace plat {

template <class T>
void Handle<T>::assign(T* target) {
    raw_ = target;
    obj_ = nullptr;
    cast_ = [](Object* o) -> T* { return dynamic_cast<T*>(o); };
    if (!target) {
        ref_.reset();
        return;
    }
    if constexpr (std::is_base_of_v<Object, T>) {
        obj_ = target;
    } else {
        obj_ = dynamic_cast<const Object*>(target);
    }
    ref_ = obj_ ? obj_->weakSelf() : std::weak_ptr<const void>{};
    if (ref_.expired()) {
        raw_ = nullptr;
        obj_ = nullptr;
    }
}

template <class T>
template <class U>
U* Handle<T>::as() const {
    if (!obj_ || ref_.expired()) {
        return nullptr;
    }
    // The handle was made from a non-const target, so the object may be changed through it.
    return dynamic_cast<U*>(const_cast<Object*>(obj_));
}

template <class T>
Handle<T>::Handle(const Handle& other)
    : ref_(other.ref_), raw_(other.raw_), obj_(other.obj_), cast_(other.cast_) {
    remapForClone();
}

template <class T>
void Handle<T>::remapForClone() {
    CloneContext* ctx = CloneContext::active();
    if (!ctx || !obj_ || !cast_) {
        return;
    }
    // The clone of the target may not exist yet: fix the handle up once it does.
    const Object* original = obj_;
    ctx->defer([this, original, ctx] {
        if (Object* c = ctx->cloneOf(original)) {
            if (T* typed = cast_(c)) {
                ref_ = c->weakSelf();
                raw_ = typed;
                obj_ = c;
            }
        }
    });
}

template <class T>
Handle<T>& Handle<T>::operator=(const Handle& other) {
    if (this != &other) {
        ref_ = other.ref_;
        raw_ = other.raw_;
        obj_ = other.obj_;
        cast_ = other.cast_;
    }
    return *this;
}

} // namespace plat

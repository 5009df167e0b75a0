#pragma once

#include "platform/scene/CloneContext.h"
#include "platform/scene/Object.h"

namespace plat {

template <class T>
void Handle<T>::assign(T* target) {
    raw_ = target;
    if (!target) {
        ref_.reset();
        return;
    }
    const Object* obj;
    if constexpr (std::is_base_of_v<Object, T>) {
        obj = target;
    } else {
        obj = dynamic_cast<const Object*>(target);
    }
    ref_ = obj ? obj->weakSelf() : std::weak_ptr<const void>{};
    if (ref_.expired()) {
        raw_ = nullptr;
    }
}

template <class T>
Handle<T>::Handle(const Handle& other) : ref_(other.ref_), raw_(other.raw_) {
    if (auto* ctx = CloneContext::active(); ctx && raw_) {
        // The clone of the target may not exist yet: fix the handle up once it does.
        T* original = raw_;
        ctx->defer([this, original, ctx] {
            const Object* o;
            if constexpr (std::is_base_of_v<Object, T>) {
                o = original;
            } else {
                o = dynamic_cast<const Object*>(original);
            }
            if (Object* c = ctx->cloneOf(o)) {
                if (T* typed = dynamic_cast<T*>(c)) {
                    rebind(c->weakSelf(), typed);
                }
            }
        });
    }
}

template <class T>
Handle<T>& Handle<T>::operator=(const Handle& other) {
    if (this != &other) {
        ref_ = other.ref_;
        raw_ = other.raw_;
    }
    return *this;
}

} // namespace plat

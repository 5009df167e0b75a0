/*
 * Stores the component's weak reference in the promise, without suspending the coroutine.
 */
#pragma once

#include "platform/scene/Component.h"

namespace plat::detail {

template <class T>
auto TaskPromiseBase<T>::await_transform(TieTo t) {
    owner = t.owner.weakSelf();
    hasOwner = true;
    return std::suspend_never{};
}

} // namespace plat::detail

/*
 * Keeps track of the innermost clone in progress: construction makes a context the active one and
 * destruction restores its predecessor, so contexts must end in reverse order. resolve() runs the
 * deferred fix-ups while none is active.
 */
#include "platform/scene/CloneContext.h"

namespace plat {

namespace {
CloneContext* g_active = nullptr;
} // namespace

CloneContext::CloneContext() : previous_(g_active) {
    g_active = this;
}
CloneContext::~CloneContext() {
    g_active = previous_;
}
CloneContext* CloneContext::active() {
    return g_active;
}

Object* CloneContext::cloneOf(const Object* original) const {
    auto it = map_.find(original);
    return it == map_.end() ? nullptr : it->second;
}

void CloneContext::resolve() {
    // Fix-ups must not register further ones.
    CloneContext* saved = g_active;
    g_active = nullptr;
    for (auto& f : fixups_) {
        f();
    }
    fixups_.clear();
    g_active = saved;
}

} // namespace plat

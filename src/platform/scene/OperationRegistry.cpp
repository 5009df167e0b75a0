/*
 * Finds the entries registered under a name and runs the first one whose class the target can be
 * cast to; has makes the same search without calling.
 */
#include "platform/scene/OperationRegistry.h"

#include "platform/log/Log.h"
#include "platform/scene/GameObject.h"

namespace plat {

OperationRegistry& OperationRegistry::instance() {
    static OperationRegistry registry;
    return registry;
}

bool OperationRegistry::call(Component& target, std::string_view name, const OpArg& arg) const {
    auto it = entries_.find(std::string(name));
    if (it != entries_.end()) {
        // Entries are tried in registration order, so if a base and a derived class share a name,
        // a derived target gets whichever was added first.
        for (const auto& e : it->second) {
            if (e.accepts(target)) {
                e.invoke(target, arg);
                return true;
            }
        }
    }
    Log::warn("EVENT", "no operation '{}' on a component of '{}'", name, target.gameObject().name());
    return false;
}

bool OperationRegistry::has(const Component& target, std::string_view name) const {
    auto it = entries_.find(std::string(name));
    if (it == entries_.end()) {
        return false;
    }
    for (const auto& e : it->second) {
        if (e.accepts(target)) {
            return true;
        }
    }
    return false;
}

} // namespace plat

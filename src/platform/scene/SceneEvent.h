#pragma once

#include "platform/scene/Action.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/scene/OperationRegistry.h"

#include <string>
#include <type_traits>
#include <vector>

namespace plat {

// An event wired in the scene: listeners set by the scene builder (a target component and the name
// of one of its operations, with a fixed argument or the event's own) run first, then listeners
// added by code. Arguments: none, or one bool, int, float or enum.
template <class... Args>
class SceneEvent {
    static_assert(sizeof...(Args) <= 1, "scene events carry at most one argument");

public:
    struct Binding {
        Handle<Component> target;
        std::string operation;
        OpArg fixedArgument; // used when passEventArgument is false
        bool passEventArgument = false;
    };

    // Builder side. Copies keep these bindings (remapped when a hierarchy is cloned).
    void bind(Component& target, std::string operation, OpArg fixed = {}) {
        bindings_.push_back({Handle<Component>(target), std::move(operation), std::move(fixed), false});
    }
    void bindPassingArgument(Component& target, std::string operation) {
        bindings_.push_back({Handle<Component>(target), std::move(operation), {}, true});
    }
    const std::vector<Binding>& bindings() const { return bindings_; }

    // Code side.
    ListenerToken addListener(typename Action<Args...>::Fn fn) { return code_.add(std::move(fn)); }
    bool removeListener(ListenerToken t) { return code_.remove(t); }
    void removeAllListeners() { code_.clear(); } // the builder's bindings stay

    void invoke(Args... args) const {
        const auto bindings = bindings_;
        for (const auto& b : bindings) {
            Component* c = b.target.get();
            if (!c) {
                continue; // its target was destroyed
            }
            OpArg arg = b.fixedArgument;
            if constexpr (sizeof...(Args) == 1) {
                if (b.passEventArgument) {
                    arg = toOpArg(args...);
                }
            }
            OperationRegistry::instance().call(*c, b.operation, arg);
        }
        code_.invoke(args...);
    }
    void operator()(Args... args) const { invoke(args...); }

private:
    template <class A>
    static OpArg toOpArg(A a) {
        if constexpr (std::is_enum_v<A>) {
            return static_cast<int>(a);
        } else if constexpr (std::is_same_v<A, bool> || std::is_same_v<A, int> || std::is_same_v<A, float>) {
            return a;
        } else {
            return std::monostate{};
        }
    }

    std::vector<Binding> bindings_;
    Action<Args...> code_;
};

} // namespace plat

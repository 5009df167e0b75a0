#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <variant>
#include <vector>

namespace plat {

class Component;

// An argument of an operation called by name: none, bool, int (enums too), float or text.
using OpArg = std::variant<std::monostate, bool, int, float, std::string>;

// Public operations of components that buttons, scene events and animation events call by name.
// An operation is registered once per class; a call finds it on the target's class or any base
// class it was registered for.
class OperationRegistry {
public:
    using Invoker = std::function<bool(Component&, const OpArg&)>; // false: not this target's class
    using Accepts = bool (*)(const Component&);

    static OperationRegistry& instance();

    template <class T>
    void add(const std::string& name, void (T::*op)()) {
        entries_[name].push_back({&accepts<T>, [op](Component& c, const OpArg&) {
                                      auto* t = dynamic_cast<T*>(&c);
                                      if (t) {
                                          (t->*op)();
                                      }
                                      return t != nullptr;
                                  }});
    }
    template <class T, class A>
    void add(const std::string& name, void (T::*op)(A)) {
        entries_[name].push_back({&accepts<T>, [op](Component& c, const OpArg& arg) {
                                      auto* t = dynamic_cast<T*>(&c);
                                      if (t) {
                                          (t->*op)(convert<std::decay_t<A>>(arg));
                                      }
                                      return t != nullptr;
                                  }});
    }

    // Calls the operation on target; false (with a log line) when target's class has none by
    // that name.
    bool call(Component& target, std::string_view name, const OpArg& arg = {}) const;
    bool has(const Component& target, std::string_view name) const;

private:
    struct Entry {
        Accepts accepts;
        Invoker invoke;
    };
    template <class T>
    static bool accepts(const Component& c) {
        return dynamic_cast<const T*>(&c) != nullptr;
    }
    template <class A>
    static A convert(const OpArg& arg) {
        if constexpr (std::is_enum_v<A>) {
            return static_cast<A>(convert<int>(arg));
        } else if constexpr (std::is_same_v<A, std::string>) {
            auto* s = std::get_if<std::string>(&arg);
            return s ? *s : std::string{};
        } else {
            return std::visit(
                [](const auto& v) -> A {
                    using V = std::decay_t<decltype(v)>;
                    if constexpr (std::is_arithmetic_v<V>) {
                        return static_cast<A>(v);
                    } else {
                        return A{};
                    }
                },
                arg);
        }
    }

    std::unordered_map<std::string, std::vector<Entry>> entries_;
};

} // namespace plat

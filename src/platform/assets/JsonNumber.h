#pragma once

#include <cmath>
#include <cstdint>
#include <fmt/format.h>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace plat {

// Numbers read from JSON documents (nlohmann::json and ordered_json alike). A value is taken only
// when it is a number, finite, within the given bounds and, for an integer target, whole: no reader
// turns 1e30 into an int or lets an infinity in.
class JsonNumber {
public:
    template <class T, class Json>
    static std::optional<T> get(const Json& j, T lo = std::numeric_limits<T>::lowest(),
                                T hi = std::numeric_limits<T>::max()) {
        static_assert(std::is_arithmetic_v<T> && !std::is_same_v<T, bool>);
        if (!j.is_number()) {
            return std::nullopt;
        }
        if constexpr (std::is_integral_v<T>) {
            if (j.is_number_unsigned()) {
                return within(j.template get<std::uint64_t>(), lo, hi);
            }
            if (j.is_number_integer()) {
                return within(j.template get<std::int64_t>(), lo, hi);
            }
            const double d = j.template get<double>();
            // hi + 1 as a double is exact or rounds up, so a whole d below it fits T.
            if (!std::isfinite(d) || std::trunc(d) != d || d < static_cast<double>(lo) ||
                d >= static_cast<double>(hi) + 1.0) {
                return std::nullopt;
            }
            return static_cast<T>(d);
        } else {
            const double d = j.template get<double>();
            if (!std::isfinite(d) || d < static_cast<double>(lo) || d > static_cast<double>(hi)) {
                return std::nullopt;
            }
            return static_cast<T>(d);
        }
    }

    // j as T, else a std::runtime_error "'<field>' is not valid: <value>".
    template <class T, class Json>
    static T require(const Json& j, std::string_view field, T lo = std::numeric_limits<T>::lowest(),
                     T hi = std::numeric_limits<T>::max()) {
        if (auto v = get<T>(j, lo, hi)) {
            return *v;
        }
        throw std::runtime_error(fmt::format("'{}' is not valid: {}", field, j.dump()));
    }

    // The member key of an object as T, fallback when it is absent; refused as require() does, the
    // field named "<where>.<key>".
    template <class T, class Json>
    static T member(const Json& object, const std::string& key, T fallback, std::string_view where,
                    T lo = std::numeric_limits<T>::lowest(), T hi = std::numeric_limits<T>::max()) {
        auto it = object.find(key);
        if (it == object.end()) {
            return fallback;
        }
        if (auto v = get<T>(*it, lo, hi)) {
            return *v;
        }
        throw std::runtime_error(fmt::format("'{}.{}' is not valid: {}", where, key, it->dump()));
    }

private:
    template <class V, class T>
    static std::optional<T> within(V v, T lo, T hi) {
        if (std::cmp_less(v, lo) || std::cmp_greater(v, hi)) {
            return std::nullopt;
        }
        return static_cast<T>(v);
    }
};

} // namespace plat

#pragma once

#include <cstdint>
#include <fmt/format.h>
#include <string>

namespace game {

// A board cell or an offset: row i (0 at the top, growing downward) and column j.
struct Pair {
    std::int32_t i = 0;
    std::int32_t j = 0;

    Pair operator+(const Pair& o) const { return {i + o.i, j + o.j}; }
    bool operator==(const Pair&) const = default;
    std::string toString() const { return fmt::format("({0},{1})", i, j); }
};

} // namespace game

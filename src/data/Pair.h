#pragma once

#include <cstdint>
#include <fmt/format.h>
#include <string>

namespace game {

// Two whole numbers added member by member: a board cell or an offset, row i (0 at the top,
// growing downward) and column j.
struct Pair {
    std::int32_t i = 0;
    std::int32_t j = 0;

    friend Pair operator+(Pair a, Pair b) { return {a.i + b.i, a.j + b.j}; }
    friend bool operator==(Pair a, Pair b) = default;
    std::string toString() const { return fmt::format("({0},{1})", i, j); }
};

} // namespace game

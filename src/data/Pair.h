#pragma once

namespace game {

// Two whole numbers, added member by member.
struct Pair {
    int i = 0;
    int j = 0;

    friend Pair operator+(Pair a, Pair b) { return {a.i + b.i, a.j + b.j}; }
    friend bool operator==(Pair a, Pair b) = default;
};

} // namespace game

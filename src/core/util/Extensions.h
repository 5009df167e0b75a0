#pragma once

#include "platform/scene/Engine.h"

#include <array>
#include <cstddef>
#include <utility>
#include <vector>

namespace game {

// In-place shuffles with the game's random source. j is drawn below i (i excluded), so every
// element moves: the game always shuffled this way.
class Extensions {
public:
    template <class T>
    static void Shuffle(std::vector<T>& list) {
        shuffleRange(list.data(), list.size(), plat::Engine::current().random());
    }
    // The same with a given random source (rules that know no engine).
    template <class T>
    static void Shuffle(std::vector<T>& list, plat::Random& random) {
        shuffleRange(list.data(), list.size(), random);
    }
    template <class T, std::size_t N>
    static void Shuffle(std::array<T, N>& array) {
        shuffleRange(array.data(), N, plat::Engine::current().random());
    }
    template <class T, std::size_t N>
    static void Shuffle(T (&array)[N]) {
        shuffleRange(array, N, plat::Engine::current().random());
    }

private:
    template <class T>
    static void shuffleRange(T* items, std::size_t n, plat::Random& random) {
        if (n < 2) {
            return;
        }
        for (std::size_t i = n - 1; i >= 1; --i) {
            const int j = random.range(0, static_cast<int>(i));
            using std::swap;
            swap(items[i], items[static_cast<std::size_t>(j)]);
        }
    }
};

} // namespace game

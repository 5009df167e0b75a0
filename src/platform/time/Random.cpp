/*
 * Expands a seed into four words of state and draws numbers from them. The ranges and value() take
 * one next() per result, except that an empty integer range takes none, so adding or dropping a
 * draw shifts the numbers that follow.
 */
#include "platform/time/Random.h"

namespace plat {

namespace {
// Advances x through the reference, so the four calls in setSeed give different words. The state
// is therefore not all zero, even for seed 0; from all zeros the generator would return only
// zeros.
std::uint64_t splitmix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
std::uint64_t rotl(std::uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}
} // namespace

void Random::setSeed(std::uint64_t seed) {
    for (auto& s : state_) {
        s = splitmix(seed);
    }
}

// xoshiro256**
std::uint64_t Random::next() {
    const std::uint64_t result = rotl(state_[1] * 5, 7) * 9;
    const std::uint64_t t = state_[1] << 17;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = rotl(state_[3], 45);
    return result;
}

int Random::range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) {
        return minInclusive;
    }
    // Widened before subtracting, since the distance between two ints can exceed an int.
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    // Multiply-shift keeps the mapping independent of any library's distribution.
    const auto r = static_cast<std::uint64_t>((static_cast<unsigned __int128>(next()) * span) >> 64);
    // r is next() * span / 2^64 rounded down, so it stays below span: a draw of 2^63 with span 10
    // gives 5.
    return static_cast<int>(minInclusive + static_cast<std::int64_t>(r));
}

float Random::value() {
    // Keeps the top 24 bits, as many as a float holds exactly; the largest, 2^24 - 1, divides to
    // exactly 1.
    return static_cast<float>(next() >> 40) / static_cast<float>((1u << 24) - 1);
}

float Random::range(float minInclusive, float maxInclusive) {
    return minInclusive + (maxInclusive - minInclusive) * value();
}

} // namespace plat

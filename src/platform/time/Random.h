#pragma once

#include <cstdint>

namespace plat {

// The game's one random source: a seedable generator with our own mapping to ranges, so a seed
// gives the same numbers with any standard library.
class Random {
public:
    explicit Random(std::uint64_t seed = 1) { setSeed(seed); }
    void setSeed(std::uint64_t seed);
    std::uint64_t next(); // 64 random bits
    // Integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
    int range(int minInclusive, int maxExclusive);
    // Float in [minInclusive, maxInclusive].
    float range(float minInclusive, float maxInclusive);
    float value(); // in [0, 1]

private:
    std::uint64_t state_[4]{};
};

} // namespace plat

#pragma once

#include <vector>

namespace plat {
class Random;
}

namespace game {

// The totem's rules: a segment's face steps one at a time and wraps at both ends; every segment
// starts on a face from 1 to count - 1, so an all-zero target is never met at the start; the
// totem is whole when every segment shows its target face.
class TotemFaces {
public:
    // One past the last face is 0; below 0 is the last face.
    static int wrap(int value, int faces);
    // A start face per segment, then shuffled as the game always shuffled.
    static std::vector<int> startStates(int count, plat::Random& random);
    static bool matches(const std::vector<int>& current, const std::vector<int>& target);
    // A segment needs a face for every start the count can draw.
    static bool enoughFaces(int faces, int count) { return faces >= count; }
};

} // namespace game

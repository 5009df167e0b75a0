#pragma once

#include "platform/render/Color.h"

#include <functional>
#include <vector>

namespace game {

// The flask's rules: bottles poured in turn, each changing the flask's colour. The first gives its
// own colour, the ones between a random mix of the flask's and the bottle's, the last the win
// colour when every bottle came in its turn and the fail colour otherwise.
class ColorMixRules {
public:
    static constexpr int BOTTLES_COUNT = 5;
    // A draw in [low, high].
    using Draw = std::function<float(float low, float high)>;

    ColorMixRules(std::vector<int> order, plat::Color win, plat::Color fail);

    // The flask's colour after the bottle of that id pours into a flask of that colour.
    plat::Color pour(int bottleId, plat::Color bottle, plat::Color flask, const Draw& draw);
    void reset();

    int poured() const { return poured_; }
    bool isBroken() const { return broken_; }
    bool allPoured() const { return poured_ >= BOTTLES_COUNT; }

    // Whether c is a mix of a and b: hue and saturation between theirs, bright, opaque.
    static bool isMixOf(plat::Color c, plat::Color a, plat::Color b);

private:
    static plat::Color mix(plat::Color flask, plat::Color bottle, const Draw& draw);

    std::vector<int> order_;
    plat::Color win_;
    plat::Color fail_;
    int poured_ = 0;
    bool broken_ = false;
};

} // namespace game

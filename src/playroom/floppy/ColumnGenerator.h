#pragma once

#include <functional>
#include <optional>

namespace game::PlayRoom::Scripts::FloppyGame {

// The flying dot's row of columns, without a scene: the heights of a column's standing pillar
// (from the ground) and hanging pillar (from the top), and where it stands. Heights are in the
// column's own units, the full height counted as 5; each is cut to a whole multiple of 0.4.
class ColumnGenerator {
public:
    static constexpr float TOTAL_SPACE = 5.0f;
    static constexpr float MIN_GAP = 1.5f;
    static constexpr float MAX_GAP = 2.5f;
    static constexpr float MAX_SUM_SCALE = 3.5f;
    static constexpr float SCALE_STEP = 0.4f;

    struct Column {
        float bottomScale = 0.0f;
        float topScale = 0.0f;
        float x = 0.0f; // world x of its left side
        float width = 0.0f;
    };

    // A uniform draw in [min, max].
    using Draw = std::function<float(float min, float max)>;

    // The first column stands at groundX; each later one touches the last on its right.
    static Column Next(const std::optional<Column>& last, float groundX, float width, const Draw& draw);
    // Whole multiples of SCALE_STEP, cut towards zero.
    static float Quantise(float value);
};

} // namespace game::PlayRoom::Scripts::FloppyGame

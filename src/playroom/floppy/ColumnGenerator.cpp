/*
 * Draws a column's two pillar heights from ranges that leave a gap open, then cuts both to the
 * step.
 */
#include "playroom/floppy/ColumnGenerator.h"

#include <algorithm>
#include <cmath>

namespace game::PlayRoom::Scripts::FloppyGame {

float ColumnGenerator::Quantise(float value) {
    // A value a hair below a multiple through rounding (1.2 / 0.4 = 2.9999...) counts as it.
    const float steps = value / SCALE_STEP;
    const float nudge = steps >= 0.0f ? 1e-4f : -1e-4f;
    return std::trunc(steps + nudge) * SCALE_STEP;
}

ColumnGenerator::Column ColumnGenerator::Next(const std::optional<Column>& last, float groundX, float width,
                                              const Draw& draw) {
    Column c;
    c.width = width;
    float bottom = 0.0f;
    float top = 0.0f;
    if (!last) {
        bottom = draw(0.0f, MAX_SUM_SCALE);
        // After a bottom of 3.5 the range is still 0 to 0.001 instead of a single point.
        top = draw(0.0f, MAX_SUM_SCALE - bottom + 0.001f);
        c.x = groundX;
    } else {
        top = draw(0.0f, TOTAL_SPACE - last->bottomScale - MIN_GAP);
        // The taller of the two neighbouring tops sets the range: with tops of 0.8 and 1.2 the
        // bottom falls in 1.3 to 2.3. Together with the limit on top, this keeps about 1.5 open
        // across the seam between the columns too.
        const float m = std::max(top, last->topScale);
        bottom = draw(TOTAL_SPACE - m - MAX_GAP, TOTAL_SPACE - m - MIN_GAP);
        c.x = last->x + last->width;
    }
    c.bottomScale = Quantise(bottom);
    c.topScale = Quantise(top);
    return c;
}

} // namespace game::PlayRoom::Scripts::FloppyGame

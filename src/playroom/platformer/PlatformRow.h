#pragma once

#include <optional>

namespace game::PlayRoom::Games::Platformer {

// The platformer's row of sliding platforms, without a scene. Each platform owns a stretch of the
// row (its area) from its start and slides back and forth over the part of the stretch that its
// own width leaves free; the first one stands still.
class PlatformRow {
public:
    static constexpr float FIRST_AREA_MARGIN = 0.1f;
    static constexpr float MIN_EXTRA_AREA = 0.5f; // of the width
    static constexpr float MAX_EXTRA_AREA = 1.0f;

    struct Slot {
        float start = 0.0f; // local x at the left end of its slide
        float area = 0.0f;
        float speed = 0.0f;
        float width = 0.0f;
        float MovingGap() const { return area - width; }
    };

    // The first platform: at firstStart, its area a hair wider than itself, standing still.
    static Slot First(float firstStart, float width);
    // The next one after last: its area is width x (1 + extra), extra in [0.5, 1].
    static Slot Next(const Slot& last, float width, float extra, float movingSpeed);
    // Runs from 0 up to length and back down, over and over, as t grows; 0 for a length of 0.
    static float PingPong(float t, float length);
    // Where a platform stands after its timer ran to `timer`.
    static float SlidePosition(const Slot& slot, float timer) {
        return slot.start + PingPong(timer, slot.MovingGap());
    }
};

} // namespace game::PlayRoom::Games::Platformer

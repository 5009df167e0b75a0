#pragma once

namespace game {

// The two mirrors by the water: each click turns a mirror a step further (back to straight after
// the last) and moves the moon's reflection on the other side to its next spot. The diamond shines
// when both reflections stand on their second spot, the one that meets it.
class MirrorClue {
public:
    static constexpr float STEP = 15.0f;  // degrees a click turns a mirror
    static constexpr float LIMIT = 30.0f; // turned that far, the next click straightens it
    static constexpr int WIN_SPOT = 1;

    MirrorClue(int leftSpots, int rightSpots) : _leftSpots(leftSpots), _rightSpots(rightSpots) {}

    // The angle after a click of a mirror at angle, turning by step (negative for the left one).
    static float nextAngle(float angle, float step);

    // The right mirror turns and moves the left reflection; the left mirror the right one.
    void clickRight();
    void clickLeft();

    float rightAngle() const { return _rightAngle; }
    float leftAngle() const { return _leftAngle; }
    int leftSpot() const { return _leftSpot; }
    int rightSpot() const { return _rightSpot; }
    bool isWon() const { return _leftSpot == WIN_SPOT && _rightSpot == WIN_SPOT; }

private:
    static int nextSpot(int spot, int count) { return count > 0 ? (spot + 1) % count : 0; }

    int _leftSpots;
    int _rightSpots;
    float _rightAngle = 0.0f;
    float _leftAngle = 0.0f;
    int _leftSpot = 0;
    int _rightSpot = 0;
};

} // namespace game

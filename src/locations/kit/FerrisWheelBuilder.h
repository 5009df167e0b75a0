#pragma once

#include <functional>
#include <string>

namespace game {

class ItemWheel;
class LocationBuilder;
class Seat;

// The Ferris wheel of the fair and its variants: its back wheel ("WheelBack"), the wheel ("Wheel",
// its picture and collider) and its seats "Seat0", "Seat1", ... as children of the wheel, kept
// upright while it turns. The layout gives the sound "wheelCircling" and the tunable
// "wheelInitialRotation". addSeat puts the seat's component on a seat's object (a plain Seat
// when empty).
class FerrisWheelBuilder {
public:
    using AddSeat = std::function<Seat&(const std::string& seatName)>;

    static ItemWheel& build(LocationBuilder& b, const AddSeat& addSeat = {});
};

} // namespace game

/*
 * Assembles a wheel from its layout: the back picture, the wheel item with its audio source, then
 * the seats as its children, handed over in index order.
 */
#include "locations/kit/FerrisWheelBuilder.h"

#include "interaction/layout/LocationBuilder.h"
#include "locations/part1/fest_city/ItemWheel.h"
#include "locations/part1/fest_city/Seat.h"
#include "platform/audio/AudioSource.h"

namespace game {

ItemWheel& FerrisWheelBuilder::build(LocationBuilder& b, const AddSeat& addSeat) {
    b.object("WheelBack");
    b.sprite("WheelBack");
    b.object("Wheel");
    b.sprite("Wheel");
    auto& wheel = b.item<ItemWheel>("Wheel");
    b.add<plat::AudioSource>("Wheel");
    wheel.backWheel = &b.find("WheelBack");
    wheel.initialRotation = b.layout().tunable("wheelInitialRotation");
    wheel.wheelCirclingSound = b.sound("wheelCircling").clip;
    // A count of 3 builds Seat0, Seat1 and Seat2; a count of 0 leaves the wheel without seats.
    for (int i = 0, n = b.layout().numbered("Seat"); i < n; ++i) {
        const std::string seat = "Seat" + std::to_string(i);
        b.object(seat, "Wheel");
        b.sprite(seat);
        wheel.seats.emplace_back(addSeat ? &addSeat(seat) : &b.add<Seat>(seat));
    }
    return wheel;
}

} // namespace game

/*
 * Shows the animated camera until actionFinished runs, then turns off its input and puts the
 * broken camera in its place.
 */
#include "locations/part2/interrogation/ItemCamera.h"

#include "locations/kit/SceneRefs.h"

namespace game {

void ItemCamera::Initialize(Location* loc) {
    ItemDefSwipe::Initialize(loc);
    setShown(skAnim, true);
    setShown(cameraBroken, false);
}

void ItemCamera::actionFinished() {
    ItemDefSwipe::actionFinished();
    enableInteraction(false);
    setShown(skAnim, false);
    setShown(cameraBroken, true);
}

} // namespace game

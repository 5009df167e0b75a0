/*
 * Moves a tool along a path by tween and opens one mask at each waypoint, calling back on the way
 * and at the end.
 */
#include "locations/part3/clock_tower/MaskWipe.h"

#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"

namespace game {

void MaskWipe::run(plat::GameObject& tool, std::function<void(int)> atMask,
                   std::function<void()> done) const {
    tool.transform().setLocalPosition(start);
    const int count = static_cast<int>(masks.size());
    // With 4 masks each opens over 0.25 s; the zero case avoids a division by an empty list's
    // size.
    const float each = count > 0 ? PATH_TIME / static_cast<float>(count) : 0.0f;
    plat::TweenManager& tweens = tool.engine().tweens();
    // The callback copies the masks and reach, since callers run this on a temporary that is gone
    // before the tween ends.
    tweens.pathLocal(tool, path, PATH_TIME, plat::PathType::CatmullRom, PATH_RESOLUTION)
        .setEase(plat::Ease::Linear)
        .onWaypoint([masks = masks, each, reach = reach, atMask = std::move(atMask), &tweens](int i) {
            // Waypoints beyond the last mask open nothing.
            if (i < 0 || i >= static_cast<int>(masks.size())) {
                return;
            }
            if (atMask) {
                atMask(i);
            }
            if (plat::SpriteMask* mask = masks[static_cast<std::size_t>(i)].get()) {
                tweens.scaleX(mask->gameObject(), i % 2 == 0 ? reach : -reach, each)
                    .setEase(plat::Ease::Linear);
            }
        })
        .onComplete(std::move(done));
}

} // namespace game

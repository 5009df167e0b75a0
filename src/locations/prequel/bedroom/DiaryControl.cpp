/*
 * Ends the diary's swipe by locking the diary and sending its box to the floor, then unlocks the
 * box once it arrives.
 */
#include "locations/prequel/bedroom/DiaryControl.h"

#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"

namespace game {

void DiaryControl::actionFinished() {
    ItemDefSwipe_2::actionFinished();
    enableInteraction(false);
    ItemDefSwipe_2* box = diaryBox.get();
    if (!box) {
        return;
    }
    // The tween may outlast the box, so the callback holds a handle and tests it first.
    plat::Handle<ItemDefSwipe_2> ref(box);
    engine()
        .tweens()
        .jumpLocal(box->gameObject(), glm::vec3(boxTargetPos, 0.0f), 1.2f, 1, 1.0f)
        .onComplete([ref] {
            if (ref) {
                ref->enableInteraction(true);
            }
        });
}

} // namespace game

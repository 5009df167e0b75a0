/*
 * Counts finished swipes to choose what the book shows: nothing at first, then page_1, then page_2
 * with the photo.
 */
#include "locations/prequel/library/BookPhotoControl.h"

#include "platform/scene/GameObject.h"

namespace game {

namespace {
void show(const plat::Handle<plat::GameObject>& go, bool shown) {
    if (plat::GameObject* g = go.get()) {
        g->setActive(shown);
    }
}
} // namespace

void BookPhotoControl::Initialize(Location* loc) {
    ItemDefSwipe_2::Initialize(loc);
    show(page_1, false);
    show(page_2, false);
    show(photo, false);
}

void BookPhotoControl::actionFinished() {
    ++index;
    // Set before the base call so that it already fits this swipe: false at index 1, true from 2
    // on.
    disableInteractionAtFinish = index >= 2;
    ItemDefSwipe_2::actionFinished();
    if (index == 1) {
        show(page_1, true);
    } else if (index == 2) {
        show(page_1, false);
        show(page_2, true);
        show(photo, true);
    }
}

} // namespace game

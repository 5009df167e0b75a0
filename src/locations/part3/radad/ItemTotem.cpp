/*
 * Keeps a segment's face number and draws its sprite. A change is first brought into range by
 * ValidateState and then drawn by UpdateView. SetInitialState has to come first, as it finds the
 * renderer.
 */
#include "locations/part3/radad/ItemTotem.h"

#include "locations/part3/radad/TotemFaces.h"
#include "platform/scene/GameObject.h"

namespace game {

void ItemTotem::SetInitialState(int initialState, int segmentIndex) {
    index = segmentIndex;
    sr = gameObject().getComponent<plat::SpriteRenderer>();
    state = initialState;
    ValidateState();
    UpdateView();
}

void ItemTotem::ValidateState() {
    state = TotemFaces::wrap(state, faces());
}

void ItemTotem::swiped(SwipeDirection dir) {
    ItemDefSwipe_2::swiped(dir);
    if (dir == SwipeDirection::right) {
        state -= 1;
    } else if (dir == SwipeDirection::left) {
        state += 1;
    }
    ValidateState();
    UpdateView();
    // Told last, so listeners read the new State(). A swipe neither left nor right still reaches
    // them.
    OnItemSwiped.invoke(this);
}

void ItemTotem::UpdateView() {
    plat::SpriteRenderer* r = sr.get();
    if (r && state >= 0 && state < faces()) {
        r->setSprite(sprites_1[static_cast<std::size_t>(state)]);
    }
}

} // namespace game

/*
 * Counts the placed stones and has the sign active only while the count is exactly ROCKS_COUNT.
 */
#include "locations/part3/cellar/RocksSignControl.h"

#include "interaction/items/ItemDefClick.h"
#include "platform/scene/GameObject.h"

namespace game {

void RocksSignControl::OnRockPlaced() {
    counter += 1;
    if (ItemDefClick* s = sign.get()) {
        s->gameObject().setActive(counter == ROCKS_COUNT);
    }
}

} // namespace game

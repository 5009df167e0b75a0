/*
 * Raises onTouchedDown and then finishes the item as soon as it is touched.
 */
#include "interaction/items/ItemDefTouch.h"

namespace game {

void ItemDefTouch::touchDown() {
    onTouchedDown.invoke();
    actionFinished();
}

} // namespace game

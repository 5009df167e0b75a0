/*
 * Starts idling through idle_ when initialised and passes clicks to IdleAfterClick on the same
 * skeleton.
 */
#include "locations/code_items/forest/CI_Frog.h"

namespace game {

void CI_Frog::Initialize(Location* loc) {
    ItemInter::Initialize(loc);
    idle_.start(skAnim.get(), true);
}

void CI_Frog::clicked() {
    IdleAfterClick::click(skAnim.get());
}

} // namespace game

/*
 * Counts and logs each activation of the goal without calling the base class's activate.
 */
#include "interaction/codeitems/CI_ItemLastElementToFind.h"

#include "platform/log/Log.h"

namespace game {

void CI_ItemLastElementToFind::activate() {
    ++activations_;
    plat::Log::line("LOC__ code-item goal active; the code item ends the location");
}

} // namespace game

/*
 * Two flags hold the whole state: Tap raises _jumping, a platform contact lowers it, and a floor
 * contact also raises _over, which blocks both methods until Reset clears the flags.
 */
#include "playroom/platformer/PlatformerRun.h"

namespace game::PlayRoom::Games::Platformer {

bool PlatformerRun::Tap() {
    if (_jumping || _over) {
        return false;
    }
    _jumping = true;
    return true;
}

PlatformerRun::Contact PlatformerRun::Touch(std::string_view tag) {
    if (_over) {
        return Contact::Nothing;
    }
    if (tag == PLATFORM_TAG) {
        _jumping = false;
        return Contact::Platform;
    }
    if (tag == FLOOR_TAG) {
        _jumping = false;
        _over = true;
        return Contact::Floor;
    }
    return Contact::Nothing;
}

} // namespace game::PlayRoom::Games::Platformer

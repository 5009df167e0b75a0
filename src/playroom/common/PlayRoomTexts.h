#pragma once

#include "platform/locale/LocalizedString.h"

namespace game::PlayRoom {

// The play room's localised game names and score captions, handed to the TV with every game.
// The TV keeps them; what it shows are the games' own titles and its fixed score lines.
struct PlayRoomTexts {
    plat::LocalizedString ducksGameName{"PlayRoomTexts", "ducks_game_name"};
    plat::LocalizedString floppyGameName{"PlayRoomTexts", "floppy_game_name"};
    plat::LocalizedString platformJumpGameName{"PlayRoomTexts", "platform_game_name"};
    plat::LocalizedString score{"PlayRoomTexts", "score"};
    plat::LocalizedString bestScore{"PlayRoomTexts", "best_score"};
};

} // namespace game::PlayRoom

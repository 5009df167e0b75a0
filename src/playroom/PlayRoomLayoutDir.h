#pragma once

#include <filesystem>

namespace game {

// Where the play room's layout files are: beside each game's code in the source tree, a path the
// build passes in, so the game finds them whichever folder it runs from.
inline std::filesystem::path playRoomLayoutDir() {
    return std::filesystem::path(GAME_PLAYROOM_DIR);
}

} // namespace game

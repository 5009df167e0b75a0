#include "interaction/layout/LocationLayoutDir.h"

#include "BuildPaths.h"

namespace game {

std::filesystem::path locationLayoutDir() {
    return std::filesystem::path(GAME_LOCATIONS_DIR);
}

} // namespace game

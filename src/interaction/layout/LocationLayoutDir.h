#pragma once

#include <filesystem>

namespace game {

// Where the layout files are: beside each location's code in the source tree, a path the build
// passes in, so the game finds them whichever folder it runs from.
std::filesystem::path locationLayoutDir();

} // namespace game

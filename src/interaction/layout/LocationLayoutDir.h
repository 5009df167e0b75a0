#pragma once

#include <filesystem>

namespace game {

// The folder every layout file lies below, laid out as the source tree's src/: locations/,
// playroom/ and devtools/ each keep a layout beside its code. Installed, it is the data folder's
// layouts/. Until start-up says where the game's data was found, it is the source tree's src/.
std::filesystem::path layoutDir();
// layoutDir() / "locations": the story's and the code items' locations.
std::filesystem::path locationLayoutDir();

// Start-up sets it once, before any layout is read (the catalogue keeps the paths it was built with).
void setLayoutDir(std::filesystem::path dir);

} // namespace game

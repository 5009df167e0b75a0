#pragma once

namespace plat {
class Engine;
}

namespace game {

// Registers the sound-set data assets "LocSFXData" and "UIAndCommonSounds" with their clips by
// name (silent until the sound files exist), and the consent window's "UserConsentSettings" and
// "UserConsentLocalization".
void registerGameDataAssets(plat::Engine& engine);

} // namespace game

#pragma once

namespace plat {
class AssetStore;
}

namespace game {

// Registers the settings dialog ("SettingDialog") and the language dialog ("LocalDialog").
void registerSettingsAssets(plat::AssetStore& store);

} // namespace game

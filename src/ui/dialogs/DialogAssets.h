#pragma once

namespace plat {
class AssetStore;
}

namespace game {

// Registers the dialog assets under their keys ("RateDialog", "ErrorInfoDialog",
// "FacebookFollowDialoge", "LirriPromoDialog", "PartCompletedDialog").
void registerDialogAssets(plat::AssetStore& store);

} // namespace game
